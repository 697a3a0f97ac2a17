/*
 * Accepts one event, "set_user", and hands its three texts to the listeners of OnUserSet.
 */
#include "Source/Brackenfold/UI/Controllers/BFUserController.h"

#include "Platform/Core/String/StringUtils.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

FBFBindingCallbackResponse FBFUserController::HandleReceiveEvent(const std::string& EventName, const std::string& EventData)
{
	if (!FStringUtils::Equals(EventName, "set_user", ESearchCase::IgnoreCase))
	{
		return FBFBindingCallbackResponse::Failed();
	}
	std::string UserId;
	std::string Name;
	std::string Email;
	// Data that is no JSON object is still broadcast, as three empty texts, so listeners must
	// expect empty values.
	if (const std::shared_ptr<FJsonObject> Data = BFJsonUtils::StringToObject(EventData))
	{
		Data->TryGetStringField("UserId", UserId);
		Data->TryGetStringField("Name", Name);
		Data->TryGetStringField("Email", Email);
	}
	OnUserSet.Broadcast("FBFUserController::HandleReceiveEvent::OnUserSet", UserId, Name, Email);
	return FBFBindingCallbackResponse::SucceededEmpty();
}
