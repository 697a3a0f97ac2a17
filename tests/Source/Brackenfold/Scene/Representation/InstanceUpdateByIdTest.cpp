/*
 * Checks UpdateInstancesById, which compares a wanted set of instances with what the component
 * holds and queues the differences as commands. Helpers build the parallel arrays that the call
 * takes and turn the command buffer into text for comparison. Ids, transforms, custom words and
 * the id lookup must agree index by index after an update. New instances go to the end and a
 * removal moves the last instance into the gap, so an index can change hands while the id stays
 * with its instance.
 */
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Components/BFStreamedInstancedStaticMeshComponent.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

namespace
{
using ECommand = FInstanceUpdateCmdBuffer::EUpdateCommandType;

FTransform At(double X)
{
	// Only the position varies; rotation is identity and scale is one.
	return FTransform(FVector(X, 0.0, 0.0));
}

// One instance of an update: its id, x position and custom words.
struct FInstance
{
	int32 Id;
	double X;
	// Instances of one update need equally many words, because they are packed without separators.
	std::vector<uint32> Custom;
};

// Parallel arrays: entry i of Ids and Transforms is one instance, and its custom words start at i
// * NumCustom.
struct FUpdate
{
	std::vector<int32> Ids;
	std::vector<FTransform> Transforms;
	std::vector<uint32> Custom;
};

FUpdate MakeUpdate(const std::vector<FInstance>& Instances)
{
	FUpdate Update;
	for (const FInstance& Instance : Instances)
	{
		Update.Ids.push_back(Instance.Id);
		Update.Transforms.push_back(At(Instance.X));
		// Words {22, 0} and {33, 5} are packed as 22, 0, 33, 5.
		Update.Custom.insert(Update.Custom.end(), Instance.Custom.begin(), Instance.Custom.end());
	}
	return Update;
}

// Passes the same transforms as current and previous; a test that needs them to differ calls the
// component directly.
bool Apply(UBFStreamedInstancedStaticMeshComponent& Component, const std::vector<FInstance>& Instances, int32 NumCustom)
{
	const FUpdate Update = MakeUpdate(Instances);
	return Component.UpdateInstancesById(Update.Ids, Update.Transforms, Update.Transforms, NumCustom, Update.Custom);
}

// The command buffer as text: "add 7", "update 1", "custom 0", "remove 2".
std::string Commands(const UBFStreamedInstancedStaticMeshComponent& Component)
{
	// Adds are printed with the instance id, the other commands with an index, so "add 2" and
	// "update 2" may mean different instances.
	std::string Text;
	for (const FInstanceUpdateCmdBuffer::FInstanceUpdateCommand& Command : Component.InstanceUpdateCmdBuffer.Cmds)
	{
		Text += Text.empty() ? "" : ", ";
		switch (Command.Type)
		{
		case ECommand::Add: Text += "add " + std::to_string(Command.InstanceId); break;
		case ECommand::Update: Text += "update " + std::to_string(Command.InstanceIndex); break;
		case ECommand::CustomData: Text += "custom " + std::to_string(Command.InstanceIndex); break;
		case ECommand::Remove: Text += "remove " + std::to_string(Command.InstanceIndex); break;
		}
	}
	return Text;
}

const uint32 Zero = std::bit_cast<uint32>(0.0f);
// Custom data is compared as bits: the two zeros are equal as floats but differ in the sign bit.
const uint32 NegativeZero = std::bit_cast<uint32>(-0.0f);
}

TEST(InstanceUpdateById, QueuesOnlyTheChangesAndKeepsTheIdMapInStep)
{
	struct FCase
	{
		const char* Name;
		std::vector<FInstance> Before;
		std::vector<FInstance> After;
		std::string ExpectedCommands;
		std::vector<int32> ExpectedIds;
	};
	// The tolerance lies between the moves of 0.00009 and 0.0002. Removal indices count positions
	// before anything is removed. In the ascending case, ids 1, 2, 3, 4 become 1, 2, 3, 4, 8 after
	// the add. The listed removals are 0 and 2, yet the resulting order is that of filling gaps
	// from the highest index: index 2 takes 8, giving 1, 2, 8, 4, then index 0 takes 4, giving 4,
	// 2, 8.
	const std::vector<FCase> Cases = {
		{"unchanged", {{1, 0.0, {Zero}}, {2, 10.0, {Zero}}}, {{1, 0.0, {Zero}}, {2, 10.0, {Zero}}}, "", {1, 2}},
		{"moved below the tolerance", {{1, 0.0, {Zero}}}, {{1, 0.00009, {Zero}}}, "", {1}},
		{"moved above the tolerance", {{1, 0.0, {Zero}}}, {{1, 0.0002, {Zero}}}, "update 0", {1}},
		{"0.0 to -0.0 is a change", {{1, 0.0, {Zero}}}, {{1, 0.0, {NegativeZero}}}, "custom 0", {1}},
		{"moved and recoloured", {{1, 0.0, {Zero}}}, {{1, 5.0, {7}}}, "update 0, custom 0", {1}},
		{"new ids are appended in input order", {{5, 0.0, {Zero}}}, {{9, 1.0, {Zero}}, {5, 0.0, {Zero}}, {3, 2.0, {Zero}}}, "add 9, add 3", {5, 9, 3}},
		{"removing index 0 of three moves the last there", {{1, 0.0, {Zero}}, {2, 1.0, {Zero}}, {3, 2.0, {Zero}}},
			{{2, 1.0, {Zero}}, {3, 2.0, {Zero}}}, "remove 0", {3, 2}},
		{"removals in ascending order after the adds", {{1, 0.0, {Zero}}, {2, 1.0, {Zero}}, {3, 2.0, {Zero}}, {4, 3.0, {Zero}}},
			{{4, 3.0, {Zero}}, {8, 4.0, {Zero}}, {2, 1.0, {Zero}}}, "add 8, remove 0, remove 2", {4, 2, 8}},
		{"no ids removes everything", {{1, 0.0, {Zero}}, {2, 1.0, {Zero}}}, {}, "remove 0, remove 1", {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		auto* Component = NewObject<UBFStreamedInstancedStaticMeshComponent>();
		// Only builds the starting state. Its adds do not appear in the text below, because the
		// second update begins a new command list.
		ASSERT_TRUE(Apply(*Component, Case.Before, 1));
		EXPECT_TRUE(Apply(*Component, Case.After, 1));
		EXPECT_EQ(Commands(*Component), Case.ExpectedCommands);
		EXPECT_EQ(Component->InstanceIds, Case.ExpectedIds);
		// Stops here on a wrong count, since the loop indexes InstanceIds by it.
		ASSERT_EQ(Component->GetInstanceCount(), static_cast<int32>(Case.ExpectedIds.size()));
		for (int32 Index = 0; Index < Component->GetInstanceCount(); ++Index)
		{
			const int32 Id = Component->InstanceIds[static_cast<std::size_t>(Index)];
			EXPECT_EQ(Component->GetInstanceIndexForId(Id), Index);
			// Searched by id, because the component's order can differ from the input order.
			const auto Wanted = std::find_if(Case.After.begin(), Case.After.end(), [Id](const FInstance& I) { return I.Id == Id; });
			ASSERT_NE(Wanted, Case.After.end());
			EXPECT_EQ(Component->GetCustomDataWord(Index, 0), Wanted->Custom[0]) << "id " << Id;
			FTransform Stored;
			ASSERT_TRUE(Component->GetInstanceTransform(Index, Stored));
			// The margin covers the skipped move: the component still holds 0.0 where 0.00009 was
			// asked for.
			EXPECT_NEAR(Stored.GetTranslation().X, Wanted->X, 1e-4) << "id " << Id;
		}
	}
}

TEST(InstanceUpdateById, RejectsMismatchedArraysAndAnEmptyUpdateOfAnEmptyComponent)
{
	auto* Component = NewObject<UBFStreamedInstancedStaticMeshComponent>();
	// Refused only because the component is empty too; an empty update of a filled one succeeds
	// and removes everything.
	EXPECT_FALSE(Component->UpdateInstancesById({}, {}, {}, 4, {})) << "nothing to show and nothing shown";
	EXPECT_EQ(Component->GetNumCustomDataFloats(), 0) << "a refused update changes nothing";

	ASSERT_TRUE(Apply(*Component, {{1, 0.0, {1, 2}}, {2, 1.0, {3, 4}}}, 2));
	struct FCase
	{
		const char* Name;
		std::vector<int32> Ids;
		std::size_t Transforms;
		std::size_t Previous;
		int32 NumCustom;
		std::size_t CustomWords;
	};
	// Two ids with two words each need 2 transforms, 2 previous transforms and 4 words. Each row
	// breaks one of these: 2 / 2 gives words for 1 instance, 6 / 2 for 3.
	const std::vector<FCase> Cases = {
		{"fewer transforms", {1, 2}, 1, 2, 2, 4},
		{"fewer previous transforms", {1, 2}, 2, 1, 2, 4},
		{"custom words for one instance", {1, 2}, 2, 2, 2, 2},
		{"custom words for three instances", {1, 2}, 2, 2, 2, 6},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The nines differ from the stored values, so even a partly applied update would show
		// below.
		EXPECT_FALSE(Component->UpdateInstancesById(Case.Ids, std::vector<FTransform>(Case.Transforms, At(9.0)),
			std::vector<FTransform>(Case.Previous, At(9.0)), Case.NumCustom, std::vector<uint32>(Case.CustomWords, 9u)));
		EXPECT_EQ(Component->InstanceIds, (std::vector<int32>{1, 2}));
		EXPECT_EQ(Component->GetPerInstanceCustomData(), (std::vector<uint32>{1, 2, 3, 4}));
	}
	// An odd word beyond the last whole block is tolerated, as integer division has it.
	EXPECT_TRUE(Component->UpdateInstancesById({1, 2}, {At(0.0), At(1.0)}, {At(0.0), At(1.0)}, 2, {1, 2, 3, 4, 5}));
	// The fifth word is the only difference from the stored state, and 5 / 2 still gives 2
	// instances.
	EXPECT_EQ(Commands(*Component), "");
}

TEST(InstanceUpdateById, KeepsCustomWordsBitForBitAndStoresThePreviousMatrixOfAMove)
{
	auto* Component = NewObject<UBFStreamedInstancedStaticMeshComponent>();
	// A signalling NaN: any trip through a float register could quieten it.
	const uint32 SignallingNaN = 0x7F800001u;
	ASSERT_TRUE(Component->UpdateInstancesById({4}, {At(0.0)}, {At(0.0)}, 2, {SignallingNaN, 0xFF8000FFu}));
	EXPECT_EQ(Commands(*Component), "add 4");
	// The command carries its own copy of the words, so both it and the component's array are
	// checked.
	EXPECT_EQ(Component->InstanceUpdateCmdBuffer.Cmds[0].CustomDataFloats, (std::vector<uint32>{SignallingNaN, 0xFF8000FFu}));
	EXPECT_EQ(Component->GetPerInstanceCustomData(), (std::vector<uint32>{SignallingNaN, 0xFF8000FFu}));

	ASSERT_TRUE(Component->UpdateInstancesById({4}, {At(50.0)}, {At(20.0)}, 2, {SignallingNaN, 0xFF8000FFu}));
	// No "custom 0" here: a NaN never equals itself as a float, so a float comparison would report
	// a change on every update.
	EXPECT_EQ(Commands(*Component), "update 0");
	EXPECT_EQ(Component->PerInstanceSMData[0].GetOrigin(), FVector(50.0, 0.0, 0.0));
	// The previous position comes from the caller's argument, 20, not from the 0 the component
	// held before.
	EXPECT_EQ(Component->PerInstancePrevTransform[0].GetOrigin(), FVector(20.0, 0.0, 0.0));
	EXPECT_EQ(Component->InstanceUpdateCmdBuffer.Cmds[0].PreviousXForm.GetOrigin(), FVector(20.0, 0.0, 0.0));
}

TEST(InstanceUpdateById, MobilityDecidesWhatIsCompared)
{
	struct FCase
	{
		EComponentMobility Mobility;
		std::string ExpectedCommands;
	};
	// The same change, x from 0 to 5 and word from 1 to 2, is made under each mobility. Movable
	// notices both, Stationary only the word and Static neither, though the update still returns
	// true.
	for (const FCase& Case : std::vector<FCase>{
			 {EComponentMobility::Movable, "update 0, custom 0"},
			 {EComponentMobility::Stationary, "custom 0"},
			 {EComponentMobility::Static, ""},
		 })
	{
		SCOPED_TRACE(static_cast<int>(Case.Mobility));
		auto* Component = NewObject<UBFStreamedInstancedStaticMeshComponent>();
		// Set before the first instances arrive, so both updates run under the same mobility.
		Component->SetMobility(Case.Mobility);
		ASSERT_TRUE(Apply(*Component, {{1, 0.0, {1}}}, 1));
		ASSERT_TRUE(Apply(*Component, {{1, 5.0, {2}}}, 1));
		EXPECT_EQ(Commands(*Component), Case.ExpectedCommands);
	}
}

TEST(InstanceUpdateById, AChangedCustomCountKeepsEachInstancesWordsInPlace)
{
	auto* Component = NewObject<UBFStreamedInstancedStaticMeshComponent>();
	ASSERT_TRUE(Apply(*Component, {{1, 0.0, {11}}, {2, 1.0, {22}}, {3, 2.0, {33}}}, 1));
	// Growing from one word to two while removing the first instance.
	ASSERT_TRUE(Apply(*Component, {{2, 1.0, {22, 0}}, {3, 2.0, {33, 5}}}, 2));
	// Words 11, 22, 33 widen to 11, 0, 22, 0, 33, 0. Id 2 wants 22, 0 and needs no command; id 3
	// wants 33, 5, hence "custom 2", its index before the removal. Removing index 0 then moves id
	// 3 there with both its words.
	EXPECT_EQ(Commands(*Component), "custom 2, remove 0");
	EXPECT_EQ(Component->InstanceIds, (std::vector<int32>{3, 2}));
	EXPECT_EQ(Component->GetPerInstanceCustomData(), (std::vector<uint32>{33, 5, 22, 0}));
}
