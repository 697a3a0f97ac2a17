// For tests of the HTML controllers: a recording stand-in for the page's watched-object binding,
// and a controller made behind a wrapper of its own in a world, as the top-level UI makes them.
#pragma once

#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/Controllers/BFWatchedObjectBinding.h"

#include <memory>
#include <vector>

struct FBFRecordedWatch : IBFWatchedObjectBinding
{
	std::vector<std::vector<FBFSelectionKey>> Rebinds;

	void RebindWatchedObjects(UBFBindingsController&, const std::vector<FBFSelectionKey>& Keys) override { Rebinds.push_back(Keys); }
};

// The wrapper owns the controller; the pointer lives as long as the wrapper.
template <typename ControllerType>
ControllerType* MakeWrappedController(UObject* Outer, const std::shared_ptr<IBFWatchedObjectBinding>& Watch, const char* BindName = "bftestcontroller")
{
	UBFBindingsControllerWrapper* Wrapper = NewObject<UBFBindingsControllerWrapper>(Outer);
	Wrapper->BindName = BindName;
	auto Controller = std::make_shared<ControllerType>(Wrapper, Wrapper->BindName);
	Wrapper->Controller = Controller;
	Controller->WatchedObjects = Watch;
	return Controller.get();
}
