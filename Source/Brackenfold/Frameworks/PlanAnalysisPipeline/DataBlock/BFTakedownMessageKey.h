// FBFTakedownMessageKey: the kind of a gravity take-down message, its level and its code; the
// report files the product instances a message concerns under it.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Hash/TypeHash.h"
#include "Source/Brackenfold/Enums/BFGravityTakeDownMessageCode.h"
#include "Source/Brackenfold/Enums/BFGravityTakeDownMessageLevel.h"

struct FBFTakedownMessageKey
{
	EBFGravityTakeDownMessageLevel Level = EBFGravityTakeDownMessageLevel::Undefined;
	EBFGravityTakeDownMessageCode Code{};

	friend bool operator==(const FBFTakedownMessageKey&, const FBFTakedownMessageKey&) = default;
	friend uint32 GetTypeHash(const FBFTakedownMessageKey& Key)
	{
		return HashCombineFast(static_cast<uint8>(Key.Level), static_cast<uint8>(Key.Code));
	}
};
