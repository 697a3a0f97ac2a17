// FBFBindingCallbackResponse: the answer of every function the page calls: whether the request
// was carried out, and the JSON text of its result ("{}" when there is nothing to return).
#pragma once

#include "Platform/Object/ObjectMacros.h"

#include <string>
#include <string_view>

// The JSON text of an empty object, copied into answers that return nothing.
inline constexpr std::string_view BFEmptyJsonObjectText = "{}";

struct FBFBindingCallbackResponse
{
	DECLARE_STRUCT(FBFBindingCallbackResponse)

	bool bSuccess = false;
	std::string Object;

	static FBFBindingCallbackResponse Succeeded(std::string JsonText);
	static FBFBindingCallbackResponse SucceededEmpty();
	// The one shared refusal {false, "{}"}; callers return a copy.
	static const FBFBindingCallbackResponse& Failed();

	bool operator==(const FBFBindingCallbackResponse&) const = default;
};
