#pragma once
// Process-wide application facts: where resources and the private data folder are,
// which platform this is, and the quit request.
#include <string>

enum class RuntimePlatform { Android, IPhonePlayer, WindowsEditor, OSXEditor, LinuxEditor, LinuxPlayer, Other };

class Application {
public:
    // Root of the shipped resources ("Data/LevelData" lives at <root>/Data/LevelData…).
    static const std::string& ResourcesPath();
    static void SetResourcesPath(std::string path);

    // The app's private, persistent data folder: --data-dir, else $XDG_DATA_HOME/mechakart,
    // else ~/.local/share/mechakart. Created on first use. No trailing slash.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // The folder as set, without choosing or creating the default; empty when unset.
    static const std::string& PersistentDataPathSetting();

    // The desktop build plays as a player; development builds count as the editor
    // environment (logging on, authoring aids available).
    static RuntimePlatform Platform();
    static bool IsEditor();

    static void Quit() { quitRequested_ = true; }
    static bool QuitRequested() { return quitRequested_; }
    static void ResetQuit() { quitRequested_ = false; }

    static int targetFrameRate;  // frames per second; 0 or less: as fast as vsync allows

private:
    static inline bool quitRequested_ = false;
};
