// The focus tests' project: one site, two design options, the first placing two buildings of three
// levels each; the focus manager of the player controller bound to the project. Every broadcast
// of the focus events is written into Heard as "<event> <label>".
#pragma once

#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "tests/Support/ModelTestFixture.h"

#include <map>
#include <string>
#include <vector>

// Tests built on this act through Manager() and compare the lists from TakeHeard() and
// ChainLabels() with expected labels. The listeners capture this, so no broadcast may come from
// these objects once the fixture is gone.
class FocusTestFixture : public FBFModelTestFixture
{
protected:
	explicit FocusTestFixture(UGameInstance* GameInstance = nullptr)
		: FBFModelTestFixture(GameInstance)
	{
		Site = MakeRegistered<UBFSiteData>(Project());
		Project()->SitesData.emplace_back(Site);
		OptionA = Project()->AddDesignOption(nullptr);
		OptionB = Project()->AddDesignOption(nullptr);
		OptionA->OptionName = "A";
		OptionB->OptionName = "B";
		BuildingA = MakeBuilding(LevelsA);
		BuildingB = MakeBuilding(LevelsB);
		PlacementA = Place(OptionA, BuildingA);
		PlacementB = Place(OptionA, BuildingB);
		Project()->RestoreObjects();
		Manager()->BindToProject(Project());
		// The returned chain is dropped. The call comes before the listeners below are added, so
		// whatever a first request for the chain broadcasts does not reach Heard.
		Manager()->GetFocusChain(Project());

		Label(OptionA, "A");
		Label(OptionB, "B");
		Label(PlacementA, "PA");
		Label(PlacementB, "PB");
		for (size_t Index = 0; Index < 3; ++Index)
		{
			Label(LevelsA[Index], "A" + std::to_string(Index));
			Label(LevelsB[Index], "B" + std::to_string(Index));
		}
		// The manager's own events carry no label, apart from the root event, which names the new
		// root; a cleared root is written as "root null".
		Manager()->OnFocusChanged.AddLambda([this]() { Heard.push_back("changed"); });
		Manager()->OnCurrentFocusChanged.AddLambda([this]() { Heard.push_back("current"); });
		Manager()->OnFocusRootChanged.AddLambda([this](UBFFocusableDataObject* Root) { Heard.push_back("root " + LabelOf(Root)); });
	}

	UBFFocusManager* Manager() const { return Controller()->ToolsManager->FocusManager; }
	FBFFocusChain& Chain() const { return Manager()->GetFocusChain(Project()); }

	// Appends three levels to OutLevels in the order the building receives them, so LevelsA[1] is
	// the second level added and is labelled "A1".
	UBFBuildingData* MakeBuilding(std::vector<UBFLevelData*>& OutLevels)
	{
		UBFBuildingData* Building = MakeRegistered<UBFBuildingData>(Project());
		Project()->BuildingDesigns.emplace_back(Building);
		for (int32 Index = 0; Index < 3; ++Index)
		{
			UBFLevelData* Level = MakeRegistered<UBFLevelData>(Building);
			Building->AddLevel(Level);
			OutLevels.push_back(Level);
		}
		return Building;
	}

	// The placement gets its building before the canvas gets the placement, so the canvas is not
	// handed one without a design.
	UBFBuildingPlacementData* Place(UBFTopLevelDesignOptionData* Option, UBFBuildingData* Building)
	{
		UBFBuildingPlacementData* Placement = MakeRegistered<UBFBuildingPlacementData>(Option->Canvas);
		Placement->BuildingDesign = Building;
		Option->Canvas->AddPlaceableData(Placement);
		return Placement;
	}

	// Writes the focus events of the object into Heard under the label.
	void Label(UBFFocusableDataObject* Object, const std::string& Name)
	{
		// A second call for the same object replaces its name here but adds another pair of
		// listeners, so its events would then be written twice, once under each name. The lambdas
		// copy Name, as the reference ends with this call.
		Labels[Object] = Name;
		Object->OnLostFocus.AddLambda([this, Name](UBFFocusableDataObject*, UBFFocusManager*) { Heard.push_back("lost " + Name); });
		Object->OnGainedFocus.AddLambda([this, Name](UBFFocusableDataObject*, UBFFocusManager*) { Heard.push_back("gained " + Name); });
	}

	// An object that was not labelled, such as Site, reads "?", which keeps it apart from a null
	// pointer.
	std::string LabelOf(const UObject* Object) const
	{
		const auto Found = Labels.find(Object);
		return Found != Labels.end() ? Found->second : (Object != nullptr ? "?" : "null");
	}

	// The chain's resolved objects by label, root first.
	std::vector<std::string> ChainLabels() const
	{
		std::vector<std::string> Names;
		for (const UBFBaseDataObject* Object : Chain().GetFocusables(Project()))
		{
			Names.push_back(LabelOf(Object));
		}
		return Names;
	}

	// Leaves Heard empty, so a test that calls this before an action sees just the events of that
	// action in the next call.
	std::vector<std::string> TakeHeard() { return std::exchange(Heard, {}); }

	UBFSiteData* Site = nullptr;
	UBFTopLevelDesignOptionData* OptionA = nullptr;
	UBFTopLevelDesignOptionData* OptionB = nullptr;
	UBFBuildingData* BuildingA = nullptr;
	UBFBuildingData* BuildingB = nullptr;
	std::vector<UBFLevelData*> LevelsA;
	std::vector<UBFLevelData*> LevelsB;
	UBFBuildingPlacementData* PlacementA = nullptr;
	UBFBuildingPlacementData* PlacementB = nullptr;
	std::vector<std::string> Heard;

private:
	std::map<const UObject*, std::string> Labels;
};
