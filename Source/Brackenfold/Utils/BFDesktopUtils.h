// Native dialogs for the rest of the application, and the crash-test switches. Game thread only;
// every dialog is modal and returns when it closes (at once in unattended runs).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Core/String/Text.h"
#include "Platform/Framework/Desktop/Window.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace BFDesktopUtils
{
// The project file's dialogs: filter, proposed name of a never-saved project.
inline constexpr std::string_view ProjectFileTypes = "KORVEXAL Files|*.korvexal|All Files|*.*";
inline constexpr std::string_view DefaultProjectFileName = "SavedProject.korvexal";

// A dialog with one OK button.
void ShowMessage(const FText& Title, const FText& Message);

// Yes, No and Cancel: 0 for Yes, 1 for No, 2 for anything else (Cancel, the dialog closed, an
// unattended run).
int32 AskYesNoCancel(const FText& Title, const FText& Message);

// The open dialog (one file) and the save dialog, parented to the game viewport's window.
// DefaultFile is the proposed name (save only), DefaultPath the folder to open in (empty: the
// shell decides), FileTypes a filter string such as ProjectFileTypes. True when a file was
// chosen; its absolute path, with '/' separators, is appended to OutFilenames.
bool OpenFileDialog(const FText& Title, const std::string& DefaultFile, const std::string& DefaultPath, const std::string& FileTypes, std::vector<std::string>& OutFilenames);
bool SaveFileDialog(const FText& Title, const std::string& DefaultFile, const std::string& DefaultPath, const std::string& FileTypes, std::vector<std::string>& OutFilenames);

// A screen position divided by the DPI scale of the window's native window (1 for no window or
// no native window; the scale never goes below 1e-8).
FVector2D ApplyInverseDpiScale(const FVector2D& Position, const std::shared_ptr<SWindow>& Window);

// Where the project dialogs open: the folder of the current project file (everything before its
// last '/' or '\'), or the user's documents folder for a project that was never saved.
std::string GetProjectDialogFolder(std::string_view CurrentProjectFilePath);

// Only the first call acts: "-suicidemode" stops the program with a fatal error, "-killmygpu"
// runs the console command that makes the graphics device fail.
void HandleCrashTestSwitches();
}
