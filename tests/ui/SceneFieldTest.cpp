/*
 * Loads small scenes from text and checks what a component's object references point to. A probe
 * component reads a label and a panel when it is configured; a path named in the scene data wins,
 * and otherwise the path given in code is used. The test then compares the references with objects
 * looked up by path in the world and checks what was logged.
 */
#include "ui/SceneField.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace {

// Reads two references the way the screens do: a label and a panel, each with a fallback path.
class FieldProbe : public engine::ComponentOf<FieldProbe> {
public:
    ui::Ref<engine::Text> label;
    engine::ObjectId panel;
    void Configure(const engine::ComponentData& data) override {
        label = ui::RefField<engine::Text>(data, "label", "Label");
        panel = ui::IdField(data, "panel", "../Panel");
    }
};

struct Row {
    const char* name;
    const char* fields;      // the probe's fields in the scene file
    const char* labelPath;   // where the label should be found; null: nowhere
    const char* panelPath;
    const char* logged;      // a line the load logs; null: nothing logged
};

}  // namespace

TEST(SceneField, ReferencesComeFromSceneDataOrTheLayoutsPaths) {
    // Both registrations come before any scene is built, as the text names the component types
    // Text and FieldProbe.
    engine::RegisterEngineComponents();
    engine::ComponentRegistry::Register<FieldProbe>("FieldProbe");
    const Row rows[] = {
        {"nothing named: the layout's paths", "", "Screen/Board/Label", "Screen/Panel", nullptr},
        {"named below and beside", R"(, "label": "Other", "panel": "../Side")", "Screen/Board/Other", "Screen/Side", nullptr},
        {"named from a root", R"(, "label": "/Hud/Label", "panel": "/Hud")", "Hud/Label", "Hud", nullptr},
        {"named wrong: logged with its place, no reference", R"(, "label": "Nowhere")", nullptr, "Screen/Panel",
         "fields.json:1: 'Screen/Board' FieldProbe.label: no object at 'Nowhere'"},
        {"a layout without the parts: no reference, nothing logged", "", nullptr, nullptr, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The row is recognised by the start of its name, so renaming it would change which scene
        // is built.
        const bool bare = std::string(row.name).starts_with("a layout without");
        const std::string label = R"({"name": "Label", "components": [{"type": "Text"}]})";
        // The row's fields start with a comma because they are spliced in right after the
        // component's type.
        const std::string board = R"({"name": "Board", "components": [{"type": "FieldProbe")" + std::string(row.fields) + "}]" +
                                  (bare ? std::string() : R"(, "children": [)" + label + R"(, {"name": "Other", "components": [{"type": "Text"}]}])") +
                                  "}";
        const std::string screen = R"({"name": "Screen", "children": [)" + board +
                                   (bare ? std::string() : R"(, {"name": "Panel"}, {"name": "Side"})") + "]}";
        // The whole text is one line, hence fields.json:1 in the logged message. The second Label,
        // under Hud, tells a path from a root apart from one relative to the board.
        const std::string text = R"({"objects": [)" + screen + R"(, {"name": "Hud", "children": [)" + label + "]}]}";
        // Must exist before the build, to catch what the load logs.
        engine::LogCapture capture;
        engine::World world;
        auto roots = engine::SceneLoader::BuildFromText(text, "fields.json");
        ASSERT_TRUE(roots);
        for (auto& r : *roots) world.Adopt(std::move(r), nullptr);
        auto* probe = world.FindPath("Screen/Board")->GetComponent<FieldProbe>();
        ASSERT_NE(probe, nullptr);
        engine::GameObject* labelAt = row.labelPath ? world.FindPath(row.labelPath) : nullptr;
        // For the wrongly named row the label is null although Board has a Label: a name that
        // finds nothing does not fall back to the path in code.
        EXPECT_EQ(probe->label.Get(), labelAt ? labelAt->GetComponent<engine::Text>() : nullptr);
        engine::GameObject* panelAt = row.panelPath ? world.FindPath(row.panelPath) : nullptr;
        EXPECT_EQ(probe->panel.Get(), panelAt);
        if (row.logged) {
            EXPECT_TRUE(capture.Contains(row.logged));
        } else {
            for (const std::string& line : capture.Lines()) ADD_FAILURE() << "logged: " << line;
        }
        // A reference outlives what it names: null once that is gone.
        if (labelAt) {
            world.Destroy(labelAt);
            world.Step(0.1);
            EXPECT_EQ(probe->label.Get(), nullptr);
        }
    }
}
