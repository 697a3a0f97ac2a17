/*
 * Registers the answer type for reflection and builds its three usual forms, two that report
 * success and one shared refusal.
 */
#include "Source/Brackenfold/UI/BFBindingCallbackResponse.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_STRUCT(FBFBindingCallbackResponse, "/Script/Brackenfold")
{
	Struct.Property("bSuccess", &ThisStruct::bSuccess);
	Struct.Property("Object", &ThisStruct::Object);
}

// JsonText is stored as it comes, unparsed, so the caller must pass finished JSON.
FBFBindingCallbackResponse FBFBindingCallbackResponse::Succeeded(std::string JsonText)
{
	return FBFBindingCallbackResponse{true, std::move(JsonText)};
}

FBFBindingCallbackResponse FBFBindingCallbackResponse::SucceededEmpty()
{
	return FBFBindingCallbackResponse{true, std::string(BFEmptyJsonObjectText)};
}

const FBFBindingCallbackResponse& FBFBindingCallbackResponse::Failed()
{
	// Made on the first call, then the same object each time.
	static const FBFBindingCallbackResponse Refusal{false, std::string(BFEmptyJsonObjectText)};
	return Refusal;
}
