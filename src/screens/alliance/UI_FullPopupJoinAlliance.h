// The alliances that the player may join, a page at a time, with a search by name. A row opens the alliance's
// information, from which the player applies.
#pragma once

#include "widgets/layers/ExNode_ForClip.h"
#include "widgets/popups/UI_FullPopup.h"

#include <string>

class ExClippingScrollLayer;
class ExLabelTTF;
class OM_AllianceHeader;
class UI_TextField;

class UI_JoinAllianceContents : public ExNode_ForClip {
public:
    static UI_JoinAllianceContents* allocUI_JoinAllianceContents(float height);
    void initUI_JoinAllianceContents(float height);

    void refreshList();
    // Only asks for the page; the rows stay as they are until refreshList is called.
    void requestPage(int page);

    void selectorOtherPage(Node* sender);
    void selectorRefreshList();
    void selectorSearchByName();
    void selectorAllianceDetail(Node* sender);
    void changedTextField(Node* sender);

    void moveClippingRect(Point offset) override;

private:
    // True builds the page bar and list once; false refills the rows.
    void setPage(bool first);
    Node* setPageButton();
    int pageCount() const;
    // Closes the keypad, then returns the typed name before cleaning.
    std::string getData();
    const OM_AllianceHeader* joinList() const;

    Weak<ExClippingScrollLayer> list_;
    // The space below the header bar. It is set once during set-up and must be known before
    // setPage runs.
    Size listArea_;
    float headerHeight_ = 0;
    Weak<UI_TextField> nameField_;
    Weak<ExLabelTTF> noAllianceLabel_;
    Weak<ExLabelTTF> pageLabel_;
    // The name as last read from the field, uncleaned. It is emptied by a refresh.
    std::string typedName_;
    // The strip with the page buttons; its height decides where the list's clip begins.
    Weak<Node> pageBar_;
};

class UI_FullPopupJoinAlliance : public UI_FullPopup {
public:
    static UI_FullPopupJoinAlliance* allocUI_FullPopupJoinAlliance(Node* target, MenuHandler back);

    void refreshList();
    void moveClippingRect(Point offset) override;

private:
    bool initUI_FullPopupJoinAlliance(MenuHandler back);

    Weak<UI_JoinAllianceContents> contents_;
};
