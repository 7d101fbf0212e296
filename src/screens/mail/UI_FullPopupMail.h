// The mail box: three folders (reports, letters, the archive), each split by kind of mail into lists of rows that
// can be checked and read, deleted or kept together. A tapped row opens its mail; letters can be written from here.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

#include <array>

class ExClippingScrollLayer;
class ExLabelTTF;
class OM_Mail;
class SFSArray;
class UI_Button;
class UI_CheckBoxUnitForMailBox;
class UI_CommonExLayer;
class UI_FullPopupTabBG;
class UI_ToggleMenu;

class UI_FullPopupMail : public UI_FullPopup {
public:
    static constexpr int kFolders = 3;
    static constexpr int kMostSubFilters = 5;
    static constexpr int kMostRows = 100;

    static UI_FullPopupMail* allocUI_FullPopupMail(MenuHandler close);

    // The folder's list in the mail box has been replaced.
    void refresh(int folder);
    void refreshTab();
    void requestMailList(int folder);

    // Whether the mail is of the kinds that the folder's sub-filter lists.
    static bool checkMailType(const OM_Mail* mail, int folder, int subFilter);
    static int subFilterCount(int folder);
    // The ids of the checked rows, or none when no row is checked.
    std::optional<SFSArray> getSelectedList() const;
    static std::vector<std::string> setTabContent(int folder);

    void moveClippingRect(Point offset) override;

private:
    void initUI_FullPopupMail(MenuHandler close);
    void initPage();
    void addSelectedButtons(int folder);
    void resetMenuSetting(int folder);
    void setPage(int folder);
    void setEmptyPage();
    void showEmptyTabNote();
    void switchTab(unsigned subFilter);
    void setAllChecks(int state);
    // Sends the command for the checked rows; false when there are none.
    void sendForChecked(std::string_view command);

    void selectorGotoMailReport() { resetMenuSetting(0); }
    void selectorGotoLetter() { resetMenuSetting(1); }
    void selectorGotoArchive() { resetMenuSetting(2); }
    void selectorTab(Node* sender);
    void selectorCheckBox(Node* sender);
    void selectorCheckboxAll();
    void selectorRead();
    void selectorDelete();
    void selectorAchieve();
    void selectorGotoComposeMail();
    void selectorOption();

    Rect listArea_{};
    Weak<Node> listBackground_;
    Weak<ExLabelTTF> emptyLabel_;
    Weak<UI_CommonExLayer> actionBar_;
    Weak<UI_Button> deleteButton_;
    Weak<UI_Button> readButton_;
    Weak<UI_Button> archiveButton_;
    Weak<UI_Button> checkAllButton_;
    std::array<Weak<UI_CheckBoxUnitForMailBox>, kMostRows> rows_{};
    int checkAll_ = 0;
    Weak<UI_ToggleMenu> folderTabs_;
    int folder_ = -1;
    std::array<int, kFolders> subFilter_{};
    std::array<std::array<Weak<ExClippingScrollLayer>, kMostSubFilters>, kFolders> lists_{};
    std::array<Weak<UI_FullPopupTabBG>, kFolders> strips_{};
    Weak<UI_Button> composeButton_;
    std::array<std::array<int, kMostSubFilters>, kFolders> unread_{};
};
