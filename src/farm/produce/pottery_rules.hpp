#pragma once

#include <chrono>
#include <string_view>

namespace velmora::farm {

/// How the pottery plant works once bought: five batches of utensils, five minutes apart.
struct PotteryRules {
    static constexpr std::chrono::seconds batchTime{300};
    static constexpr int batchesPerPurchase = 5;
    static constexpr int utensilsPerBatch = 10;
    /// A run left unfinished this long ago is over; the plant stands idle.
    static constexpr std::chrono::seconds staleAfter{90000};
    static constexpr std::string_view utensilRow = "UTENSIL";
    static constexpr std::string_view helpTopic = "POTTERYPLANT";

    static constexpr bool stillWorking(std::chrono::seconds sincePurchase)
    {
        return sincePurchase <= staleAfter;
    }
};

} // namespace velmora::farm
