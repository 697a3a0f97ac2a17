// The tick's duplicate-pair step: a copied building gets the source's gravity solver settings, a
// copied key plan its underlay image, after the queued changes have been written.
#include "tests/Source/BrackenfoldCrdt/SharedDoc/PhaseTest.h"

#include "Platform/Core/String/StringUtils.h"

namespace
{
	using namespace BFSharedDocTest;

	// Checks what a queued pair of source id and copy id adds to the copy in the document. A test
	// writes the owner's project, adds the copy to the owner's objects only, queues its path and
	// the pair, and runs the step that writes the path first and then serves the pair. The outcome
	// is read from the page's side, so it must also have travelled there, which is why the tests
	// wait before they compare. For a building the settings are taken from the source in the
	// document; for a key plan the image comes from the owner's copy object.
	class SharedDocDuplicatePairs : public FPhaseTest
	{
	protected:
		// The page's copy of the map under Key of a building's map.
		const wefta::Any* PageBuildingField(const wefta::Any& Root, const FGuid& Building, const char* Key)
		{
			// The result points into Root, so the caller must keep that value alive for as long as
			// it uses the pointer.
			const wefta::Any* Map = PageBuilding(Root, Building);
			return Map != nullptr ? Map->find(Key) : nullptr;
		}

		void RunDuplicatePairStep()
		{
			// At 1 the next step writes the outgoing changes and serves the pairs; afterwards the
			// counter is back at 0, the value from which the incoming phase runs.
			Document().StepCounter = 1;
			// The step does not wait for the user to be idle, and a pump follows it.
			Step(ActiveMs);
			EXPECT_EQ(Document().StepCounter, 0);
		}
	};

	// Source and copy must differ exactly in the text under every "_id" key of a map.
	void ExpectCopyWithNewIds(const wefta::Any& Source, const wefta::Any& Copy, const std::string& Where, int32& IdsSeen)
	{
		SCOPED_TRACE(Where);
		if (Source.kind() == wefta::AnyKind::Map)
		{
			ASSERT_EQ(Copy.kind(), wefta::AnyKind::Map);
			// Equal sizes together with every source key being found in the copy mean that the
			// copy has no extra keys either.
			ASSERT_EQ(Source.as_map().size(), Copy.as_map().size());
			for (const wefta::AnyEntry& Entry : Source.as_map())
			{
				const std::string Key(Entry.first.view());
				const wefta::Any* Copied = Copy.find(Key);
				ASSERT_NE(Copied, nullptr) << Key;
				if (FStringUtils::Equals(Key, "_id", ESearchCase::IgnoreCase))
				{
					// Counted so that the caller can tell how many ids were really compared; a
					// walk that met none would otherwise pass unnoticed.
					++IdsSeen;
					FGuid Parsed;
					EXPECT_NE(Copied->as_string(), Entry.second.as_string());
					EXPECT_TRUE(FGuid::Parse(Copied->as_string(), Parsed));
					// Parsing and printing again must give the same text, which rules out an id
					// that parses but is written in another form.
					EXPECT_EQ(Parsed.ToString(), Copied->as_string()) << "32 upper-case hexadecimal digits";
					// Ids differ on purpose, so they must not reach the comparison for equality at
					// the bottom.
					continue;
				}
				// The grown path names the place in a failure message, for example
				// \"gravitySolverSettings.rules[0].limit\".
				ExpectCopyWithNewIds(Entry.second, *Copied, Where + "." + Key, IdsSeen);
			}
		}
		else if (Source.kind() == wefta::AnyKind::Array)
		{
			ASSERT_EQ(Copy.kind(), wefta::AnyKind::Array);
			ASSERT_EQ(Source.as_array().size(), Copy.as_array().size());
			for (std::size_t Index = 0; Index < Source.as_array().size(); ++Index)
			{
				ExpectCopyWithNewIds(Source.as_array()[Index], Copy.as_array()[Index], Where + "[" + std::to_string(Index) + "]", IdsSeen);
			}
		}
		else
		{
			// Whatever is neither a map nor an array must match in kind and value, null included.
			EXPECT_TRUE(wefta::any::eq(Source, Copy));
		}
	}

	TEST_P(SharedDocDuplicatePairs, ACopiedBuildingGetsTheGravitySolverSettingsWithNewIds)
	{
		const auto Source = Owner->AddBuilding("Source");
		WriteOwnersProject();
		// The page maintains the settings; the native writers never write them.
		EditPageBuilding(Source->Id,
			[](wefta::WriteTransaction& Txn, const wefta::MapRef& Map)
			{
				using wefta::InsertableValue;
				using wefta::SharedString;
				// Every call makes a fresh id, so no two maps of the settings share one.
				const auto Id = [] { return wefta::Any::string(FGuid::NewGuid().ToString()); };
				// The tree mixes the shapes a deep copy has to handle: numbers, a text, a boolean,
				// a null, an array holding a map beside plain values, and a map inside a map.
				Map.insert(Txn, "gravitySolverSettings",
					InsertableValue::map({
						{SharedString("_id"), Id()},
						{SharedString("_type"), wefta::Any::string("gravitySolverSettings")},
						{SharedString("weight"), wefta::Any::number(2.5)},
						{SharedString("enabled"), wefta::Any::boolean(true)},
						{SharedString("none"), wefta::Any::null()},
						{SharedString("rules"), InsertableValue::array({InsertableValue::map({{SharedString("_id"), Id()}, {SharedString("limit"), wefta::Any::number(3)}}),
													wefta::Any::number(7), wefta::Any::string("keep")})},
						{SharedString("inner"), InsertableValue::map({{SharedString("_ID"), Id()},
													{SharedString("deep"), InsertableValue::map({{SharedString("_id"), Id()}, {SharedString("label"), wefta::Any::string("deep")}})}})},
					}));
			});
		ASSERT_TRUE(PumpUntilIncoming(1));
		// The page's own edit has queued a path. It is dropped here so that the later check for
		// incoming paths speaks only of the step's writes.
		Document().TakeIncomingPaths();

		// Added after the project was written, so the document does not have this building yet.
		// The settings need its map to go into, hence the queued path must be written before the
		// pair is served.
		const auto Copy = Owner->AddBuilding("Copy", 1);
		Owner->Outgoing = {Owner->BuildingPath(Copy)};
		Document().QueueDuplicatePair(Source->Id, Copy->Id);
		RunDuplicatePairStep();
		EXPECT_TRUE(Owner->Outgoing.empty()) << "the queued changes are written first";
		EXPECT_TRUE(Document().DuplicatePairs.empty());
		EXPECT_FALSE(Document().HasIncomingPaths()) << "our own write";

		ASSERT_TRUE(wait_until([&] { return PageBuildingField(PageRoot(), Copy->Id, "gravitySolverSettings") != nullptr; }));
		// Kept in a variable because the pointers used below lead into it.
		const wefta::Any Root = PageRoot();
		int32 IdsSeen = 0;
		ExpectCopyWithNewIds(*PageBuildingField(Root, Source->Id, "gravitySolverSettings"), *PageBuildingField(Root, Copy->Id, "gravitySolverSettings"),
			"gravitySolverSettings", IdsSeen);
		// The four are the settings' own id, the one in rules[0], \"_ID\" in inner and the one in
		// deep.
		EXPECT_EQ(IdsSeen, 4) << "\"_ID\" counts as \"_id\": every nested map got a new one";
		EXPECT_EQ(std::string(PageBuildingField(Root, Copy->Id, "name")->as_string()), "Copy");
		EXPECT_EQ(Document().LockReason.load(), 0);
	}

	TEST_P(SharedDocDuplicatePairs, ACopiedKeyPlanGetsTheUnderlayImage)
	{
		const auto Building = Owner->AddBuilding("B", 0);
		auto Source = BFSchema::keyPlan::Create();
		Building->KeyPlans.Add(Source);
		WriteOwnersProject();

		// The copy data object holds the image; its writer never writes it.
		auto Copy = BFSchema::keyPlan::Create();
		Copy->Name = "Copy of plan";
		Copy->UnderlayImage = BFSchema::referenceUnderlayImage::Create();
		Copy->UnderlayImage->Height = 480;
		Copy->UnderlayImage->PixelsPerMeter = 12.5f;
		Building->KeyPlans.Add(Copy);
		Owner->Outgoing = {Owner->KeyPlanPath(Building, Copy)};
		Document().QueueDuplicatePair(Source->Id, Copy->Id);
		RunDuplicatePairStep();

		// Returns a copy of the image, because Root, into which the pointers lead, is gone when
		// the lambda ends.
		const auto ImageOf = [&]() -> std::optional<wefta::Any>
		{
			const wefta::Any Root = PageRoot();
			const wefta::Any* KeyPlans = PageBuildingField(Root, Building->Id, "keyPlans");
			const wefta::Any* Plan = KeyPlans != nullptr ? KeyPlans->find(Copy->Id.ToString()) : nullptr;
			const wefta::Any* Image = Plan != nullptr ? Plan->find("underlayImage") : nullptr;
			return Image != nullptr ? std::optional<wefta::Any>(*Image) : std::nullopt;
		};
		ASSERT_TRUE(wait_until([&] { return ImageOf().has_value(); }));
		const std::optional<wefta::Any> Image = ImageOf();
		ASSERT_NE(Image->find("_id"), nullptr);
		// The image keeps the id of the owner's object, whereas the ids of copied solver settings
		// are made anew.
		EXPECT_EQ(Image->find("_id")->as_string(), Copy->UnderlayImage->Id.ToString());
		ASSERT_NE(Image->find("height"), nullptr);
		EXPECT_EQ(Image->find("height")->as_number(), 480.0);
		// 12.5 has an exact single-precision form, so it widens to the same double and can be
		// compared for equality.
		EXPECT_EQ(Image->find("pixelsPerMeter")->as_number(), 12.5);
	}

	TEST_P(SharedDocDuplicatePairs, PairsWithNothingToCopyOrWithoutTheirObjectsWriteNothing)
	{
		const auto Source = Owner->AddBuilding("Source", 0);
		auto Plan = BFSchema::keyPlan::Create();
		Source->KeyPlans.Add(Plan);
		WriteOwnersProject();
		const auto Copy = Owner->AddBuilding("Copy", 0);
		auto PlanCopy = BFSchema::keyPlan::Create();
		Copy->KeyPlans.Add(PlanCopy);
		Owner->Outgoing = {Owner->BuildingPath(Copy)};
		// Three pairs that cannot be served: a source building without settings, a key plan copy
		// without an image, and a source id that belongs to no object.
		Document().QueueDuplicatePair(Source->Id, Copy->Id);
		Document().QueueDuplicatePair(Plan->Id, PlanCopy->Id);
		Document().QueueDuplicatePair(FGuid::NewGuid(), Copy->Id);
		RunDuplicatePairStep();
		// Such pairs are dropped and not kept for a later step.
		EXPECT_TRUE(Document().DuplicatePairs.empty());

		// Until the copy has reached the page, the missing settings and image would prove nothing.
		ASSERT_TRUE(wait_until([&] { return PageBuilding(PageRoot(), Copy->Id) != nullptr; }));
		const wefta::Any Root = PageRoot();
		EXPECT_EQ(PageBuildingField(Root, Copy->Id, "gravitySolverSettings"), nullptr) << "the source has none";
		const wefta::Any* Plans = PageBuildingField(Root, Copy->Id, "keyPlans");
		ASSERT_NE(Plans, nullptr);
		ASSERT_NE(Plans->find(PlanCopy->Id.ToString()), nullptr);
		EXPECT_EQ(Plans->find(PlanCopy->Id.ToString())->find("underlayImage"), nullptr) << "the copy has none";
		EXPECT_TRUE(FReports::Take().empty());
	}

	INSTANTIATE_TEST_SUITE_P(BothThreadModes, SharedDocDuplicatePairs, testing::Values(EThreadMode::OffGameThread, EThreadMode::Inline), ThreadModeName);
}
