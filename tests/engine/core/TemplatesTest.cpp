/*
 * Registers builder functions by name, instantiates them under a board object and checks the trees
 * that come back. A builder receives the parent transform and returns its root, which has to end
 * up under that parent. A name that was not registered is the failing path: null and one warning
 * holding the name.
 */
#include "CoreTestSupport.h"

#include "engine/core/Templates.h"

namespace zeph::engine::testing {
namespace {

class Fuse : public ComponentT<Fuse> {
  public:
    float seconds = 0;
};

using TemplatesTest = CoreTest;

TEST_F(TemplatesTest, InstantiatesTheRegisteredTreeUnderTheParent) {
    Templates::Register("Bomb", [](Transform* parent) {
        GameObject* root = GameObject::Create("Bomb", parent);
        root->AddComponent<Fuse>()->seconds = 3;
        GameObject::Create("Spark", root);
        return root;
    });
    // A builder that ignores the parent is placed under it anyway.
    Templates::Register("Loose", [](Transform*) { return GameObject::Create("Loose"); });
    GameObject* board = GameObject::Create("board");

    GameObject* a = Templates::Instantiate("Bomb", board->transform());
    GameObject* b = Templates::Instantiate("Bomb", board->transform());
    GameObject* loose = Templates::Instantiate("Loose", board->transform());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, a);
    // Two bombs and the loose object make 3. Each spark hangs under its own bomb, so it does not
    // count as a child of the board.
    EXPECT_EQ(board->transform()->ChildCount(), 3);
    EXPECT_EQ(loose->transform()->Parent(), board->transform());
    EXPECT_EQ(a->GetComponent<Fuse>()->seconds, 3.0f);
    EXPECT_NE(a->transform()->Find("Spark"), nullptr);
    EXPECT_TRUE(Templates::Has("Bomb"));
}

TEST_F(TemplatesTest, UnknownNameLogsOneLineAndGivesNull) {
    log::Capture capture;
    EXPECT_EQ(Templates::Instantiate("NoSuchThing"), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.HasPart("NoSuchThing"));
}

}  // namespace
}  // namespace zeph::engine::testing
