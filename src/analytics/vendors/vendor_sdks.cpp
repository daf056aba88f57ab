/*
 * Gives both service pointers an object that does nothing to start with, so that callers can use
 * `Current` when no port has put its own there.
 */
#include "analytics/vendors/vendor_sdks.h"

#include "engine/base/process_state.h"
#include "engine/engine.h"

REGISTER_ENUM(VendorAnalyticsSdk::DependencyStatus, Available, Unavailable);

namespace {
VendorAnalyticsSdk noAnalytics;
AttributionSdk noAttribution;
}  // namespace

VendorAnalyticsSdk* VendorAnalyticsSdk::Current = &noAnalytics;
AttributionSdk* AttributionSdk::Current = &noAttribution;

namespace {
[[maybe_unused]] const bool kKept =
    ProcessState::Keep(noAnalytics, noAttribution, VendorAnalyticsSdk::Current, AttributionSdk::Current);
}  // namespace
