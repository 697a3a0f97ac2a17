// FBFBindingCommand: one command waiting for the page: the name the page dispatches on and its
// arguments. Copies share the arguments object.
#pragma once

#include "Platform/Json/JsonObject.h"

#include <memory>
#include <string>

struct FBFBindingCommand
{
	FBFBindingCommand() = default;
	// A command with a new, empty arguments object for the sender to fill.
	explicit FBFBindingCommand(std::string InSignature)
		: Signature(std::move(InSignature))
		, Data(std::make_shared<FJsonObject>())
	{
	}
	FBFBindingCommand(std::string InSignature, std::shared_ptr<FJsonObject> InData)
		: Signature(std::move(InSignature))
		, Data(InData != nullptr ? std::move(InData) : std::make_shared<FJsonObject>())
	{
	}

	std::string Signature;
	std::shared_ptr<FJsonObject> Data;
};
