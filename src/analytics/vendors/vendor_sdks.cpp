#include "analytics/vendors/vendor_sdks.h"

#include "engine/engine.h"

REGISTER_ENUM(VendorAnalyticsSdk::DependencyStatus, Available, Unavailable);

namespace {
VendorAnalyticsSdk noAnalytics;
AttributionSdk noAttribution;
}  // namespace

VendorAnalyticsSdk* VendorAnalyticsSdk::Current = &noAnalytics;
AttributionSdk* AttributionSdk::Current = &noAttribution;
