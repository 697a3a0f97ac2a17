/*
 * Turns the page's grid and overlay updates into settings structures for the bound delegates, and
 * answers reads through a third delegate.
 */
#include "Source/Brackenfold/UI/Controllers/BFVisibilitySettingsController.h"

#include "Platform/Core/String/StringUtils.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

namespace
{
// The settings from their defaults, with the keys of the page's object read over them.
template <typename SettingsType>
SettingsType ReadOverDefaults(const std::string& EventData)
{
	// Starts from the defaults, not from the settings in force: a page that sends one key resets
	// the others, and unreadable data yields plain defaults.
	SettingsType Settings;
	if (const std::shared_ptr<FJsonObject> Data = BFJsonUtils::StringToObject(EventData))
	{
		Settings.InitFromJSONObject(Data, nullptr);
	}
	return Settings;
}
}

FBFBindingCallbackResponse FBFVisibilitySettingsController::HandleReceiveEvent(const std::string& EventName, const std::string& EventData)
{
	// Updates need a project; reading in HandleGetAll does not.
	if (GetProjectData() == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	if (FStringUtils::Equals(EventName, "update_grid_settings", ESearchCase::IgnoreCase))
	{
		// An unbound delegate is skipped and the page still gets success, whereas a read fails
		// when unbound because it has no value to return.
		OnUpdateGridSettings.ExecuteIfBound(ReadOverDefaults<FBFGridSnapSettings>(EventData));
		return FBFBindingCallbackResponse::SucceededEmpty();
	}
	if (FStringUtils::Equals(EventName, "update_overlay_settings", ESearchCase::IgnoreCase))
	{
		OnUpdateOverlaySettings.ExecuteIfBound(ReadOverDefaults<FBFOverlaySettings>(EventData));
		return FBFBindingCallbackResponse::SucceededEmpty();
	}
	return FBFBindingCallbackResponse::Failed();
}

FBFBindingCallbackResponse FBFVisibilitySettingsController::HandleGetAll(const std::string& /*Parent*/)
{
	return OnGetVisibilitySettings.IsBound() ? FBFBindingCallbackResponse::Succeeded(BFJsonUtils::ToJsonString(OnGetVisibilitySettings.Execute()))
											 : FBFBindingCallbackResponse::Failed();
}
