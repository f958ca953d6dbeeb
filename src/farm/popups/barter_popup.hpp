#pragma once

#include "farm/farm_context.hpp"
#include "farm/popups/field_popups.hpp"
#include "farm/produce/barter_requests.hpp"

namespace velmora::farm {

/// A villager's request for goods: Yes gives them for points, No sends the villager away, Wait leaves
/// the villager waiting with the same request.
class BarterPopup : public FieldPopup {
public:
    enum class Answer { Yes, No };
    struct Trade {
        /// Inside the Yes transaction: the horses asked for are taken off their farms.
        std::function<void(int horses)> recordHorseSale;
        /// Once the answer is saved: the villager goes, and sold horses leave the farms.
        std::function<void(Answer answer, int horses)> answered;
        /// Fed horses on every farm, and whether any horse stands unfed.
        int fedHorses = 0;
        bool unfedHorse = false;
    };

    BarterPopup(FieldPopups& popups, Group& frame, FarmContext& farm, int request, Trade trade);

    /// What Yes pays for a request: each unit's value in points.
    static int payout(const BarterRequest& request, const std::function<int(std::string_view)>& valueOf);

private:
    void yes();
    int held(const BarterItem& item) const;

    FieldPopups& popups_;
    FarmContext& farm_;
    const BarterRequest& request_;
    Trade trade_;
};

} // namespace velmora::farm
