/*
 * Scans the distance thresholds from last to first and returns the jewel count at the index found;
 * when there are fewer counts than thresholds, the last count stands in.
 */
#include "data/WuJingConfigData.h"

int WuJingConfigData::GetJewelCountByDistance(float distance) const {
    auto thresholds = GetRewardDis();
    auto counts = GetRewardJewelCount();
    if (!counts || counts->empty()) Fail("RewardJewelCount", kRow, "the jewel counts are empty");
    size_t k = 0;
    if (thresholds)
        for (size_t i = thresholds->size(); i-- > 0;)
            if (static_cast<float>((*thresholds)[i]) < distance) {
                k = i;
                break;
            }
    if (k >= counts->size()) k = counts->size() - 1;
    return (*counts)[k];
}
