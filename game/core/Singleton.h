#pragma once
// Singleton<T>: base of the run-wide managers (LevelManager, CooldownManager, ...).
// Instance() finds the one T in the loaded scenes, or makes it on an object kept
// across loads. Once the application quits or any T is destroyed, it answers nullptr
// for the rest of the run.
//
// Each manager names itself for the log and for the object made for it:
//   class LevelManager : public Singleton<LevelManager> {
//   public:
//       static constexpr const char* TypeName = "LevelManager";
//   };
// A manager that overrides OnDestroy calls Singleton<T>::OnDestroy() from it.
// T's Awake and OnEnable run inside Instance() when it creates T; they must not read
// Instance() themselves (they have `this`).
#include <mutex>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace bindery {

template <class T>
class Singleton : public engine::Behaviour<T> {
public:
    static T* Instance();
    static bool ShuttingDown() { return m_ShuttingDown; }
    // Back to "never looked up": for tests, which run many worlds in one process.
    static void ResetStatics() {
        m_ShuttingDown = false;
        m_Instance = {};
    }

protected:
    void OnDestroy() override { m_ShuttingDown = true; }

private:
    static inline bool m_ShuttingDown = false;
    static inline std::mutex m_Lock;
    static inline engine::Ref<T> m_Instance;
};

template <class T>
T* Singleton<T>::Instance() {
    // The application's quitting flag is the quit notification: it also covers a
    // manager first asked for while the scenes are being torn down.
    if (engine::Application::IsQuitting()) m_ShuttingDown = true;
    if (m_ShuttingDown) {
        engine::LogWarning(std::string("[Singleton] Instance '") + T::TypeName +
                           "' already destroyed. Returning null.");
        return nullptr;
    }
    std::lock_guard lock(m_Lock);
    if (!engine::World::Exists()) return nullptr;
    if (!m_Instance) m_Instance = engine::FindObjectOfType<T>();
    if (!m_Instance) {
        engine::GameObject& object = engine::CreateGameObject(std::string(T::TypeName) + " (Singleton)");
        m_Instance = &object.AddComponent<T>();
        engine::DontDestroyOnLoad(object);
    }
    return m_Instance.Get();
}

}  // namespace bindery
