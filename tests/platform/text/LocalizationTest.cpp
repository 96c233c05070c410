/*
 * Checks how texts are looked up by key and language, first on two tiny tables and then on the
 * game's own. A fixture writes the tables to a temporary content root, and the tests switch
 * language and watch the event, the saved choice and a Text in the scene follow. A missing key or
 * an unknown language must leave an error report, which TakeErrors collects. The last test uses no
 * fixture and compares each shipped language with English.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/core/Content.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

/// Two small tables in a content folder of their own.
class Texts : public EngineTest {
protected:
    Texts() {
        fs::create_directories(_root / "content" / "texts");
        std::ofstream{_root / "content" / "texts" / "en.yaml"} << "Main/word_lvl: Level\nMain/only_en: Only\n";
        // Spanish has no Main/only_en on purpose: the missing-key test needs a text that only
        // English has.
        std::ofstream{_root / "content" / "texts" / "es.yaml"} << "Main/word_lvl: Nivel\n";
        Content::SetRoot(_root.string());
        // Comes after the tables are written and the root is set, so that Localization starts from
        // this folder.
        Localization::Reset();
    }
    ~Texts() override {
        Localization::Reset();
        Content::SetRoot({});
        fs::remove_all(_root);
    }

    fs::path _root = fs::temp_directory_path() / ("quillmere-texts-" + std::to_string(::getpid()));
};

TEST_F(Texts, ALanguageChangeIsHeardAndTextsShowingAKeyFollowIt) {
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"en", "es"}));
    EXPECT_EQ(Localization::Language(), "en");
    SceneObject& label = Root().AddChild("label");
    label.Add<UiRect>();
    Text& text = label.Add<Text>();
    text.SetKey("Main/word_lvl");
    EXPECT_EQ(text.Value(), "Level");

    int heard = 0;
    Localization::LanguageChanged().Bind(Root(), [&] { ++heard; });
    Localization::SetLanguage("es");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Localization::Get("Main/word_lvl"), "Nivel");
    EXPECT_EQ(text.Value(), "Nivel");
    Localization::SetLanguage("es");
    EXPECT_EQ(heard, 1) << "no change, no event";

    // The choice is saved and taken up at the next start.
    EXPECT_EQ(Prefs::GetString("language"), "es");
    // Drops the loaded state but not Prefs, so the language found next must come from the saved
    // "language" key.
    Localization::Reset();
    EXPECT_EQ(Localization::Language(), "es");

    // A hidden text catches up when it is shown again.
    label.SetActive(false);
    // The label is inactive during this change, so the right text below shows that it looks its
    // key up again when it becomes active.
    Localization::SetLanguage("en");
    label.SetActive(true);
    EXPECT_EQ(text.Value(), "Level");
}

TEST_F(Texts, AMissingKeyIsReportedAndNeverShown) {
    Localization::SetLanguage("es");
    // Falling back to English still counts as an error, which is why two reports are expected
    // below: one for this key and one for the key no table has.
    EXPECT_EQ(Localization::Get("Main/only_en"), "Only") << "the English text stands in";
    EXPECT_EQ(Localization::Get("Main/nowhere"), "");
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Main/only_en"), std::string::npos);
    EXPECT_NE(errors[1].find("Main/nowhere"), std::string::npos);
    EXPECT_FALSE(Localization::Has("Main/nowhere"));

    // There is no such table, so the language stays as it was. The single report also shows that
    // the earlier TakeErrors emptied the list.
    Localization::SetLanguage("xx");
    EXPECT_EQ(Localization::Language(), "es");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST(TextTables, EveryLanguageHasTheKeysOfEnglish) {
    Log::SetQuiet(true);
    Localization::Reset();
    const std::vector<std::string> languages = Localization::Languages();
    ASSERT_GE(languages.size(), 2u);
    const Data& english = Content::Load("texts/en.yaml");
    for (const std::string& language : languages) {
        const Data& table = Content::Load("texts/" + language + ".yaml");
        // The equal count catches keys that English lacks, and the loop below catches English keys
        // that are missing here.
        EXPECT_EQ(table.Items().size(), english.Items().size()) << language;
        for (const Data& entry : english.Items())
            EXPECT_TRUE(table.Has(entry.Key())) << language << ": " << entry.Key();
    }
}

}  // namespace
