// One mail: a title block (paging through the mails of the same kind, when it came, from whom, and a share button for
// battles) above its letter, invitation, message or report. A battle that another player shared shows who shared it.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

#include <optional>
#include <string>

class OM_Mail;
class UI_Button;
class UI_Report;
class UI_ToggleMenu;

class UI_FullPopupMailDetail : public UI_FullPopup {
public:
    static UI_FullPopupMailDetail* allocUI_FullPopupMailDetail(OM_Mail* mail, int shareReplayMode, MenuHandler close);

    void refreshDetail(OM_Mail* mail);
    void refreshDetailReport(int tab);
    OM_Mail* getMail() const;

    // The sharer's name and what was shared, from the position; gives the last label.
    static Node* addTitleForSharerInfo(const std::optional<std::string>& name, int mailType, Node* parent, Point anchor,
                                       Point position);
    static std::optional<std::string> setTitle(const OM_Mail* mail);
    static std::optional<std::string> setBodyMessage(const OM_Mail* mail);
    // What the alliance chat is told of a shared battle; none for what cannot be shared.
    static std::optional<std::string> shareText(const OM_Mail* mail);
    // The first and the last mail of the folder's list that the sub-filter shows.
    std::pair<OM_Mail*, OM_Mail*> matchingEnds() const;

    void moveClippingRect(Point offset) override;

private:
    void initUI_FullPopupMailDetail(OM_Mail* mail, int shareReplayMode, MenuHandler close);
    void initPage();
    void placeTitleAndBody();
    Node* setTitle();
    Node* setTitleForShare();
    Node* setBody(float height);
    Node* setBodyLetters(float height);
    Node* setBodyInvite(float height);
    void resetReplyButton();
    void resetTitleToggleMenu();
    void resetTitleBarSetting(int tab);
    bool showsReportTabs() const;
    bool canShare() const;

    void selectorMovePage(Node* sender);
    void selectorDelete();
    void selectorDeleteYes();
    void selectorDeleteNo();
    void selectorReply();
    void selectorOption();
    void selectorJoinAlliance();
    void selectorShare();
    void showSummaryReport();
    void showDetialReport();

    Weak<OM_Mail> mail_;
    float margin_ = 0;
    Weak<Node> title_;
    Weak<Node> body_;
    Weak<UI_Report> report_;
    Weak<UI_Button> replyButton_;
    Weak<UI_ToggleMenu> reportTabs_;
    int folder_ = 0;
    int subFilter_ = 0;
    bool shareReplay_ = false;
};
