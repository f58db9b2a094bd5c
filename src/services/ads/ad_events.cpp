#include "services/ads/ad_events.h"
