#include "game/hub/BookBinding.h"

#include "engine/app/Application.h"
#include "engine/storage/Prefs.h"
#include "game/core/PrefKeys.h"

namespace bindery {

int BookBinding::CurrentIndex() { return engine::Prefs::GetInt(PrefKeys::IndexBook, 0); }
void BookBinding::SetCurrentIndex(int value) { engine::Prefs::SetInt(PrefKeys::IndexBook, value); }

void BookBinding::Awake() { engine::Application::targetFrameRate = TargetFrameRate; }

}  // namespace bindery
