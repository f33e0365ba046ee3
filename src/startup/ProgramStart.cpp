#include "startup/ProgramStart.h"

#include "QelUtils/prefs/EnginePrefsStore.h"
#include "board/GameScene.h"
#include "board/editor/EditorScene.h"
#include "demo/BehaviourDemo.h"
#include "demo/DemoScene.h"
#include "engine/gallery/Gallery.h"
#include "engine/scene/RenderSystem.h"
#include "i18n/I18N.h"
#include "i18n/I18NFonts.h"
#include "progress/RecordFlushRegistry.h"
#include "screens/AsyLoadingScene.h"
#include "screens/LoaderScene.h"
#include "screens/ScreenServices.h"
#include "startup/GameStartup.h"

namespace zeph {

void ProgramStart::Run() {
    UseEnginePrefs();                // records kept as JSON go to the store the runner opened
    RecordFlushRegistry::Install();  // dirty records are written before a quit or restart saves
    // Texts take their font from the start language; choosing the language again sends the font event.
    if (engine::FontLibrary* fonts = engine::RenderSystem::Fonts()) {
        I18N& i18n = I18N::Instance();
        i18n.SetLangFonts(LanguageFonts(*fonts));
        i18n.SetUseCustomFonts(true);
        i18n.setLanguage(i18n.gameLang());
    }
    GameStartup::Run();
    RegisterDemoScenes();
    engine::RegisterGalleryScene();
    RegisterBehaviourDemo();
    RegisterGameScene();
    InstallScreenServices();  // the window host, the level windows and the tips in scene "Game"
    RegisterLoaderScene();    // the first scene: it starts the online session and then "Game"
    RegisterEditorScene();
    RegisterAsyLoadingScene();
}

}  // namespace zeph
