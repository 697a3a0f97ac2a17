// ULevel: the outer of a world's actors, holding them (and so keeping them alive) in spawn order.
#pragma once

#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

#include <vector>

class AActor;

class ULevel : public UObject
{
	DECLARE_CLASS(ULevel, UObject)

	std::vector<TObjectPtr<AActor>> Actors;
	TObjectPtr<UWorld> OwningWorld;

	UWorld* GetWorld() const override { return OwningWorld; }
};
