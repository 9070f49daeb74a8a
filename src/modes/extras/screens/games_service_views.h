#pragma once
// The games service's own views on the desktop, opened from the player's statistics: the
// player's best score on each of the game's leaderboards, and every achievement with its
// progress, as the local games service keeps them.

#include "ui/framework/popup.h"

#include <string>

namespace mq {
class Template;
class Text;
} // namespace mq

class PopupGamesServiceView : public Popup {
public:
    MQ_NESTED_ENUM(View, LEADERBOARDS, ACHIEVEMENTS)

    mq::Ref<mq::Text> _Title, _PlayerText;
    /// Where the rows go, and the row (widgets/list_row) made for each entry.
    mq::Ref<mq::Object> _RowParent;
    const mq::Template* _RowTemplate = nullptr;
    View mView = View::LEADERBOARDS;

    /// Fills the popup with one view of the signed-in player.
    void Show(View view);
    void OnButtonClicked(int button);
    void ClosePopupAbstarct() override { ClosePopup(); }

    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { OnButtonClicked(0); }

private:
    void addRow(const std::string& title, const std::string& value, bool good);
};
