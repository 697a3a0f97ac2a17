// The local hub against messages no page should send: every value of well-formed messages about
// objects of a real project replaced by values of the wrong kind or range, every cut of their text,
// and byte noise. Nothing may crash, hang or trip the sanitizers, and the hub keeps answering.
#include "tests/Source/Brackenfold/Page/PageTestFixture.h"

#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/JsonValue.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/Controllers/BFLocalhubController.h"
#include "tests/Source/Brackenfold/Support/SmallProject.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace
{
using FJsonValuePtr = std::shared_ptr<FJsonValue>;

std::vector<std::function<FJsonValuePtr()>> HostileValues()
{
	auto Object = [](std::string Name, FJsonValuePtr Value) {
		auto Made = std::make_shared<FJsonObject>();
		Made->SetField(std::move(Name), std::move(Value));
		return std::make_shared<FJsonValueObject>(Made);
	};
	return {
		[] { return std::make_shared<FJsonValueNull>(); },
		[] { return std::make_shared<FJsonValueBoolean>(true); },
		[] { return std::make_shared<FJsonValueNumber>(0.0); },
		[] { return std::make_shared<FJsonValueNumber>(-1.0); },
		[] { return std::make_shared<FJsonValueNumber>(0.5); },
		[] { return std::make_shared<FJsonValueNumber>(1e308); },
		[] { return std::make_shared<FJsonValueNumber>(-1e308); },
		[] { return std::make_shared<FJsonValueNumber>(4294967296.0); },
		[] { return std::make_shared<FJsonValueNumber>(-2147483649.0); },
		[] { return std::make_shared<FJsonValueString>(""); },
		[] { return std::make_shared<FJsonValueString>("00000001000000000000000000000000"); },
		[] { return std::make_shared<FJsonValueString>(std::string(4096, 'x')); },
		[] { return std::make_shared<FJsonValueArray>(FJsonValueArrayType{}); },
		[] { return std::make_shared<FJsonValueArray>(FJsonValueArrayType{std::make_shared<FJsonValueNull>()}); },
		[] { return std::make_shared<FJsonValueObject>(std::make_shared<FJsonObject>()); },
		[Object] { return Object("x", std::make_shared<FJsonValueNumber>(-1.0)); },
	};
}

// A copy of the tree with its Target-th value slot (object fields and array elements at any depth,
// numbered parent first; the type name is no slot) replaced. Counter ends at the number of slots.
FJsonValuePtr CopyReplacing(const FJsonValuePtr& Value, int32& Counter, int32 Target, const FJsonValuePtr& Replacement)
{
	auto Slot = [&](const FJsonValuePtr& Child) {
		const int32 Mine = Counter++;
		FJsonValuePtr Copied = CopyReplacing(Child, Counter, Target, Replacement);
		return Mine == Target ? Replacement : Copied;
	};
	if (Value->GetType() == EJson::Object)
	{
		auto Copy = std::make_shared<FJsonObject>();
		for (const FJsonObjectField& Field : Value->AsObject()->Values())
		{
			Copy->SetField(Field.Key, Field.Key == "__typename" ? Field.Value : Slot(Field.Value));
		}
		return std::make_shared<FJsonValueObject>(Copy);
	}
	if (Value->GetType() == EJson::Array)
	{
		FJsonValueArrayType Copy;
		for (const FJsonValuePtr& Element : Value->AsArray())
		{
			Copy.push_back(Slot(Element));
		}
		return std::make_shared<FJsonValueArray>(std::move(Copy));
	}
	return Value;
}

std::string Write(const FJsonValuePtr& Value)
{
	std::string Text;
	FJsonSerializer::Serialize(Value, Text);
	return Text;
}

class LocalhubHostileMessages : public FBFPageTestFixture
{
protected:
	LocalhubHostileMessages()
	{
		UseFeatureFlags("-disablefeatures=LiveSelection");
		Small = FBFSmallProject::Build(Project());
		Screen = ShowMainScreen();
		Screen->BindControllerDataEvents();
		Localhub = static_cast<FBFLocalhubController*>(Screen->LocalhubController->Controller.get());
	}

	// Well-formed messages of every kind the hub reads, about the project's own objects, so that
	// the handlers get past their lookups.
	std::vector<std::string> Seeds() const
	{
		const std::string Building = Small.Building->GetObjectId().ToString();
		const std::string Option = Small.Option->GetObjectId().ToString();
		const std::string Wall = Small.Wall->GetObjectId().ToString();
		return {
			R"({"__typename":"structuralAssemblyToolStart","tool":"stamp","assembly":{"products":[{"role":"column"}]},"stampPoints":[{"x":0,"y":0},{"x":400,"y":0},{"x":400,"y":200}]})",
			R"({"__typename":"gravityVisualizationModeUpdate","gravityVisualizationMode":"TributaryAreas"})",
			R"({"__typename":"gravityTakeDownGraphRequestUpdate","buildingId":")" + Building + R"("})",
			R"({"__typename":"reorderDesignOptions","designOptionIds":[")" + Option + R"(",")" + Building + R"("]})",
			R"({"__typename":"rotateObjects","ids":[")" + Wall + R"(",")" + Building + R"("],"rotateClockwise":true})",
			R"({"__typename":"visibilitySettingsUpdate","visibilityLayers":[{"layerName":"grid","visible":true,"opacity":0.5}]})",
			R"({"__typename":"productInstanceSetStyle","buildingId":")" + Building + R"(","styles":[{"key":{"instanceId":"00000009000000000000000000000000"},"overlayColor":"00FF00"}]})",
			R"({"__typename":"productInstanceSetHighlighted","products":[{"instanceId":"00000001000000000000000000000000"}],"hoveredProductInstanceKeys":[{}]})",
			R"({"__typename":"GltfAssetGet","assetId":{"id":"00000001000000000000000000000000","name":"beam"},"encodedAsset":"data:,"})",
			R"({"__typename":"overlayComplete","ownerId":")" + Wall + R"(","rollbackChanges":true})",
			R"({"__typename":"snappingSettingsUpdate","enabled":false,"distance":12.5})",
			R"({"__typename":"selectionSettingsUpdate","expandSelectionToCollinearSegments":true})",
			R"({"__typename":"explodePurlins","ids":[")" + Building + R"("]})",
			R"({"__typename":"resetCamera"})",
		};
	}

	void Deliver(const std::string& Text) const
	{
		Localhub->HandleMessage(std::string_view(Text));
		// The page pulls, so the queue does not grow from one message to the next.
		Localhub->FlushCommandQueue();
	}

	FBFSmallProject Small;
	UBFMainScreenUI* Screen = nullptr;
	FBFLocalhubController* Localhub = nullptr;
};
}

TEST_F(LocalhubHostileMessages, ValuesOfTheWrongKindOrRangeInAnySlotAreSurvived)
{
	const auto Hostile = HostileValues();
	for (const std::string& Seed : Seeds())
	{
		FJsonValuePtr Parsed;
		ASSERT_TRUE(FJsonSerializer::Deserialize(Seed, Parsed)) << Seed;
		// The message as it stands reaches its handler, so its mutations do too.
		EXPECT_TRUE(Localhub->HandleMessage(std::string_view(Seed)).bSuccess) << Seed;
		int32 SlotCount = 0;
		CopyReplacing(Parsed, SlotCount, -1, nullptr);
		for (int32 Slot = 0; Slot < SlotCount; ++Slot)
		{
			for (const auto& MakeValue : Hostile)
			{
				int32 Counter = 0;
				const FJsonValuePtr Mutated = CopyReplacing(Parsed, Counter, Slot, MakeValue());
				Deliver(Write(Mutated));
			}
		}
	}
	// Still answering as before.
	EXPECT_TRUE(Localhub->HandleMessage(std::string_view(R"({"__typename":"pingInputActivity"})")).bSuccess);
}

TEST_F(LocalhubHostileMessages, EveryCutOfAMessageAndByteNoiseAreRefusedOrSurvived)
{
	std::mt19937 Random(20261220);
	for (const std::string& Seed : Seeds())
	{
		for (std::size_t Length = 0; Length < Seed.size(); ++Length)
		{
			Deliver(Seed.substr(0, Length));
		}
		for (int32 Round = 0; Round < 64; ++Round)
		{
			std::string Noisy = Seed;
			const int32 Flips = 1 + static_cast<int32>(Random() % 4);
			for (int32 Flip = 0; Flip < Flips; ++Flip)
			{
				Noisy[Random() % Noisy.size()] = static_cast<char>(Random() % 256);
			}
			Deliver(Noisy);
		}
	}
	EXPECT_TRUE(Localhub->HandleMessage(std::string_view(R"({"__typename":"pingInputActivity"})")).bSuccess);
}
