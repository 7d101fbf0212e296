// What the five transfer screens share: the headings of the two cities with their arrows, the list under them, and
// the road of a transfer: stepping a side asks the realm for that side, and its answer refreshes the screen.
#pragma once

#include "screens/kingdom/SystemMenu.h"
#include "screens/kingdom/UI_TrasferFromToTitle.h"
#include "screens/shared/popups/UI_FullPopupSystemContentsBase.h"

class OM_City;
class UI_Button;

class TransferPopup : public UI_FullPopupSystemContentsBase {
public:
    // An answer for the pair has arrived; a side whose id is -1 has not changed.
    void refresh(std::int64_t fromCityId, std::int64_t toCityId) override;
    void moveClippingRect(Point offset) override;

    void selectorFromPrev();
    void selectorFromNext();
    void selectorToPrev();
    void selectorToNext();
    // Where a number field wants the list while its keypad is up; the zero point lets it go again.
    void setListPosition(Point position);

    // The country's cities of the transfer, when it still has them.
    static OM_City* fromCity();
    static OM_City* toCity();
    // Sends the rows when the transfer check lets them go; a refusal, the text of an error, is shown in their place.
    static void transfer(SystemScreen screen, const TransferRows& rows, int refusal = 0);

protected:
    // The gold and soldier screens have one band with the Transfer button in its middle; the hero and equipment
    // screens a band for each side, with the counts under the names.
    enum class Header { WithTransferButton, TwoBands };
    // What stands on the bands and over the list background lies under the category list, which drops over it.
    static constexpr int kHeadingZ = 1;

    void initTransferPopup(SystemScreen screen, int backMode, MenuHandler back, Header header);

    // Builds the rows; create also makes the list.
    virtual void setPage(bool create) = 0;
    virtual void refreshFrom();
    virtual void refreshTo();
    virtual void selectorTransfer() {}
    // Rebuilds the rows where they are, which puts every count back to 0.
    void refreshList();

    // The list in the popup's coordinates, under the headings.
    Rect listRegion() const;
    ExClippingScrollLayer* makeList(bool create);
    // Puts the rows' content, of that height, at the top of the list.
    void fitList(float height);
    void showCityNames();
    // Under each name, what the city holds against what it could; none beside "no city".
    void showCityCounts();
    virtual std::string countText(const OM_City& /*city*/) const { return {}; }
    // Shown over the list while it has no rows.
    void addEmptyNotice(std::string_view text);
    void showEmptyNotice(bool empty);

    Weak<UI_TrasferFromToTitle> fromTitle_;
    Weak<UI_TrasferFromToTitle> toTitle_;
    Weak<UI_Button> transferButton_;
    Weak<TextLabel> fromCountLabel_;
    Weak<TextLabel> toCountLabel_;
    Weak<TextLabel> emptyNotice_;
    Rect band_;
    Header header_ = Header::WithTransferButton;
    float belowHeader_ = 0; // room under the band that the list leaves free

private:
    void addHeadings();
    Point namePoint(const UI_TrasferFromToTitle* title) const;
    void step(TransferSide side, bool next);

    SystemScreen screen_ = SystemScreen::GoldAndResources;
};
