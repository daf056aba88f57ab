#pragma once

#include <string>

#include "core/events/event_manager.h"

class BoosterItemData;
class ProtoBooster;
