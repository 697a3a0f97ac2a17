// The page tests of the controllers: the main screen shown behind the test page, its controllers
// subscribed to their data events, the small project in the data owner's project, and the page's
// calls by bind name as the page's script makes them.
#pragma once

#include "Platform/Json/JsonSerializer.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/Controllers/BFBindingsController.h"
#include "tests/Source/Brackenfold/Page/PageTestFixture.h"
#include "tests/Source/Brackenfold/Support/SmallProject.h"

#include <string>
#include <vector>

class FBFControllerPageFixture : public FBFPageTestFixture
{
protected:
	FBFControllerPageFixture()
	{
		Small = FBFSmallProject::Build(Project());
		Screen = ShowMainScreen();
		Screen->BindControllerDataEvents();
	}

	// A JSON array of the texts, as the page passes a call's arguments.
	static std::string Arguments(const std::vector<std::string>& Texts)
	{
		FJsonValueArrayType Values;
		for (const std::string& Text : Texts)
		{
			Values.push_back(std::make_shared<FJsonValueString>(Text));
		}
		std::string Written;
		EXPECT_TRUE(FJsonSerializer::Serialize(Values, Written));
		return Written;
	}

	FBFBindingCallbackResponse Event(const std::string& BindName, const std::string& Name, const std::string& Data = "{}") const
	{
		return Page->Request(BindName, "RequestReceiveEvent", Arguments({Name, Data}));
	}
	FBFBindingCallbackResponse GetAll(const std::string& BindName, const std::string& Parent = "") const
	{
		return Page->Request(BindName, "RequestGetAll", Arguments({Parent}));
	}
	FBFBindingCallbackResponse Add(const std::string& BindName, const std::string& Parent) const
	{
		return Page->Request(BindName, "RequestAdd", Arguments({Parent}));
	}
	// The page pulls the controller's queue.
	std::string Pull(const std::string& BindName) const { return Page->Request(BindName, "RequestFlushCommandQueue", "[]").Object; }

	template <typename ControllerType>
	ControllerType* PageController(const std::string& BindName) const
	{
		auto* Wrapper = Cast<UBFBindingsControllerWrapper>(Page->Find(BindName));
		return Wrapper != nullptr ? dynamic_cast<ControllerType*>(Wrapper->Controller.get()) : nullptr;
	}

	// The "Guid" of each element of a JSON array text, in order.
	static std::vector<std::string> GuidsOf(const std::string& ArrayText)
	{
		FJsonValueArrayType Values;
		EXPECT_TRUE(FJsonSerializer::Deserialize(ArrayText, Values)) << ArrayText;
		std::vector<std::string> Guids;
		for (const std::shared_ptr<FJsonValue>& Value : Values)
		{
			Guids.push_back(Value->AsObject()->GetStringField("Guid"));
		}
		return Guids;
	}
	static std::string GuidOf(const UBFBaseDataObject* Object) { return Object->GetObjectId().ToString(); }
	template <typename ObjectType>
	static std::vector<std::string> GuidsOf(const std::vector<ObjectType*>& Objects)
	{
		std::vector<std::string> Guids;
		for (const ObjectType* Object : Objects)
		{
			Guids.push_back(GuidOf(Object));
		}
		return Guids;
	}

	static constexpr const char* UpdateOnly = R"({"Commands":[{"Signature":"update","Data":{}}]})";
	static constexpr const char* NothingQueued = R"({"Commands":[]})";

	FBFSmallProject Small;
	UBFMainScreenUI* Screen = nullptr;
};
