// The answer to one DevTools command: the result object, or the reason it failed (the browser's
// own error message, or that the browser is not there).
#pragma once

#include "Platform/Json/JsonObject.h"

#include <functional>
#include <memory>
#include <string>

struct FDevToolsReply
{
	bool bSuccess = false;
	std::shared_ptr<FJsonObject> Result;
	std::string Error;
};

using FDevToolsReplyFunction = std::function<void(const FDevToolsReply& Reply)>;
