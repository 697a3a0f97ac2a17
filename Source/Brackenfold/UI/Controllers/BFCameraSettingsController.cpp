/*
 * Serves the page's view selector in both directions: an event from the page is turned into enum
 * values and handed to the set delegates, and a read asks the get delegates and answers with
 * numbers. Both directions normalise the camera mode through CameraModeFromPage. The class stores
 * neither mode itself, so its answers depend on what is bound at that moment.
 */
#include "Source/Brackenfold/UI/Controllers/BFCameraSettingsController.h"

#include "Platform/Core/String/StringUtils.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"
#include "Source/Brackenfold/UI/Controllers/BFDataEventBinding.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

EBFCameraMode FBFCameraSettingsController::CameraModeFromPage(int64 Value)
{
	// The cast keeps the low eight bits: 258 becomes 2 and is Parallel, while -1 becomes 255 and
	// ends as Perspective.
	const uint8 Mode = static_cast<uint8>(Value);
	return Mode == 1 || Mode == 2 ? static_cast<EBFCameraMode>(Mode) : EBFCameraMode::Perspective;
}

void FBFCameraSettingsController::BindDataEvents()
{
	TBFGenericBindingsController::BindDataEvents();
	UBFDataOwner* Owner = GetDataOwner();
	if (Owner == nullptr)
	{
		return;
	}
	// Without a style manager only the display mode subscription is skipped; the camera mode one
	// below is still made.
	if (Owner->StyleManager != nullptr)
	{
		BFDataEventBinding::BindDebouncedUpdate(*this, Owner->StyleManager->OnModelDisplayModeChanged);
	}
	BFDataEventBinding::BindDebouncedUpdate(*this, Owner->OnCameraModeChanged);
}

// A display mode that names none is not passed on: the style manager and the render settings
// index their profiles by it.
FBFBindingCallbackResponse FBFCameraSettingsController::HandleReceiveEvent(const std::string& EventName, const std::string& EventData)
{
	if (!FStringUtils::Equals(EventName, "change_camera_settings", ESearchCase::IgnoreCase) || GetProjectData() == nullptr)
	{
		return FBFBindingCallbackResponse::Failed();
	}
	const std::shared_ptr<FJsonObject> Data = BFJsonUtils::StringToObject(EventData);
	// Stands in when the data yields no object, so both fields read as absent and the event still
	// runs to its end.
	const FJsonObject Empty;
	const FJsonObject& Fields = Data != nullptr ? *Data : Empty;
	const EBFCameraMode CameraMode = CameraModeFromPage(BFJsonUtils::GetIntegerPart(Fields, "CameraMode"));
	const uint8 DisplayMode = static_cast<uint8>(BFJsonUtils::GetIntegerPart(Fields, "ModelDisplayMode"));
	OnSetCameraMode.ExecuteIfBound(CameraMode);
	if (DisplayMode <= static_cast<uint8>(EBFModelDisplayMode::Realistic))
	{
		OnSetModelDisplayMode.ExecuteIfBound(static_cast<EBFModelDisplayMode>(DisplayMode));
	}
	return FBFBindingCallbackResponse::SucceededEmpty();
}

FBFBindingCallbackResponse FBFCameraSettingsController::HandleGetAll(const std::string& /*Parent*/)
{
	// Both getters are executed below, so one unbound getter fails the whole answer instead of
	// sending half a state.
	if (!OnGetCameraMode.IsBound() || !OnGetModelDisplayMode.IsBound())
	{
		return FBFBindingCallbackResponse::Failed();
	}
	auto State = std::make_shared<FJsonObject>();
	State->SetNumberField("ModelDisplayMode", static_cast<uint8>(OnGetModelDisplayMode.Execute()));
	State->SetNumberField("CameraMode", static_cast<uint8>(CameraModeFromPage(static_cast<uint8>(OnGetCameraMode.Execute()))));
	return FBFBindingCallbackResponse::Succeeded(BFJsonUtils::ObjectToString(State));
}
