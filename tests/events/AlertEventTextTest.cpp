/*
 * Checks that Show activates the alert and puts the given text in its label, and that Hide
 * deactivates it again. The alert starts inactive, so it is Show that turns it on.
 */
#include "events/AlertEventText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "support/EngineTest.h"

namespace {

class AlertTitle : public EngineTest {};

TEST_F(AlertTitle, ShowsTheTitleItIsGivenAndHidesAgain) {
    SceneObject& alert = Root().AddChild("alert");
    alert.Add<UiRect>();
    AlertEventText& title = alert.Add<AlertEventText>();
    SceneObject& label = alert.AddChild("text");
    label.Add<UiRect>();
    title._alertText = label.Add<Text>("", 24);
    alert.SetActive(false);

    title.Show("RAID!");
    EXPECT_TRUE(alert.IsActiveSelf());
    EXPECT_EQ(label.Get<Text>().Value(), "RAID!");
    title.Hide();
    EXPECT_FALSE(alert.IsActiveSelf());
}

}  // namespace
