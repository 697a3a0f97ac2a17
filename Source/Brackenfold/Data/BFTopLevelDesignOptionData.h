// UBFTopLevelDesignOptionData: one design option of a project: its canvas and its site.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialCacheHook.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"

#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtChangePath.h"

#include <string>

class UBFTopLevelDesignOptionData : public UBFFocusableDataObject,
									public IBFDeleteableData,
									public IBFHasSpatialData,
									public IBFHasSpatialCacheHook
{
	DECLARE_CLASS(UBFTopLevelDesignOptionData, UBFFocusableDataObject)

public:
	UBFTopLevelDesignOptionData();

	std::string GetFriendlyName() const override { return OptionName; }
	// Marks the spatial cache for a rebuild when anything below the option changes.
	void SubscribeToChanges() override;
	// The project's path and the option's index among the project's design options.
	FBFCrdtChangePath GetChangePath() const;

	std::string OptionName;
	std::string OptionDescription;
	TObjectPtr<UBFDesignCanvas> Canvas;
	TObjectPtr<UBFSiteData> SiteData;

private:
	void HandleDescendantsChanged(UBFBaseDataObject* Changed);
};
