/*
 * Builds a path of segments below a project's root and finds the deepest level of it that can
 * serve as the target of a change. The Add calls fill three lists in step: segment, writer and
 * resolver. ResolveInDocument must run first and records a branch id for each level it finds.
 * ResolveAgainstProject then goes back up those levels and takes the first whose resolver accepts
 * the project and whose writer returns an object.
 */
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtChangePath.h"

#include "Source/BrackenfoldCrdt/Private/Crdt/BFCrdtCalls.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtTransaction.h"

using namespace BFCrdtCalls;

void FBFCrdtChangePath::InitRoot(const FGuid& InProjectId, FBFCrdtWriter Writer)
{
	ProjectId = InProjectId;
	RootWriter = std::move(Writer);
}

void FBFCrdtChangePath::AddKey(std::string Key, FBFCrdtWriter Writer, FBFCrdtResolver Resolver)
{
	Segments.push_back(FBFCrdtPathSegment::MakeKey(std::move(Key)));
	Writers.push_back(std::move(Writer));
	Resolvers.push_back(std::move(Resolver));
}

// The key's own level gets no writer or resolver, so it can't become the target; the level of the
// id can.
void FBFCrdtChangePath::AddKeyAndId(std::string Key, const FGuid& Id, FBFCrdtWriter Writer, FBFCrdtResolver Resolver)
{
	AddKey(std::move(Key), nullptr, nullptr);
	AddKey(Id.ToString(), std::move(Writer), std::move(Resolver));
}

void FBFCrdtChangePath::AddKeyAndIndex(std::string Key, int32 Index, FBFCrdtWriter Writer, FBFCrdtResolver Resolver)
{
	AddKey(std::move(Key), nullptr, nullptr);
	Segments.push_back(FBFCrdtPathSegment::MakeIndex(Index));
	Writers.push_back(std::move(Writer));
	Resolvers.push_back(std::move(Resolver));
}

FBFCrdtChangePath FBFCrdtChangePath::CopyWithRoomFor(std::size_t MoreSegments) const
{
	FBFCrdtChangePath Copy;
	Copy.ProjectId = ProjectId;
	Copy.RootWriter = RootWriter;
	const std::size_t Room = Segments.size() + MoreSegments;
	Copy.Segments.reserve(Room);
	Copy.Segments.assign(Segments.begin(), Segments.end());
	Copy.Writers.reserve(Room);
	Copy.Writers.assign(Writers.begin(), Writers.end());
	Copy.Resolvers.reserve(Room);
	Copy.Resolvers.assign(Resolvers.begin(), Resolvers.end());
	return Copy;
}

bool FBFCrdtChangePath::ResolveInDocument(const CrdtBranch* Root, FBFCrdtTransaction& Transaction)
{
	LevelBranches.clear();
	LevelWriters.clear();
	LevelResolvers.clear();
	ResolvedSegments.clear();
	TargetBranch.reset();
	TargetObject.reset();
	if (!HasRoot() || Root == nullptr || !Transaction.IsValid())
	{
		return false;
	}
	LevelWriters.push_back(RootWriter);
	LevelResolvers.push_back([](UObject*) { return true; });
	// The root holds another id, so the whole project is the target at once. LevelBranches stays
	// empty, which makes ResolveAgainstProject return early.
	if (Transaction.ReadId(Root) != ProjectId)
	{
		TargetBranch = crdt_branch_id(Root);
		TargetObject = RootWriter();
		bResolvedInDocument = true;
		return true;
	}
	LevelBranches.push_back(crdt_branch_id(Root));
	const CrdtBranch* Current = Root;
	bool bCurrentIsMap = true;
	for (std::size_t Index = 0; Index < Segments.size(); ++Index)
	{
		const FBFCrdtPathSegment& Segment = Segments[Index];
		const FPathStep Step = StepInto(Current, bCurrentIsMap, Segment, Transaction.Get());
		// A missing segment ends the walk without failing; the levels found so far remain
		// candidates.
		if (Step.Branch == nullptr)
		{
			break;
		}
		Current = Step.Branch;
		bCurrentIsMap = Step.bIsMap;
		ResolvedSegments.push_back(Segment);
		LevelBranches.push_back(crdt_branch_id(Current));
		LevelWriters.push_back(Writers[Index]);
		LevelResolvers.push_back(Resolvers[Index]);
	}
	bResolvedInDocument = true;
	return true;
}

void FBFCrdtChangePath::ResolveAgainstProject(UObject* Project)
{
	if (!bResolvedInDocument || LevelBranches.empty())
	{
		// Unresolved, or already targeting the root with the whole project.
		return;
	}
	// Level 0 is the root and level N belongs to segment N - 1, so with three levels the order is
	// 2, 1, 0.
	for (std::size_t Level = LevelBranches.size(); Level-- > 0;)
	{
		if (LevelWriters[Level] && LevelResolvers[Level] && LevelResolvers[Level](Project))
		{
			if (std::shared_ptr<FBFSchemaObject> Object = LevelWriters[Level]())
			{
				TargetBranch = LevelBranches[Level];
				TargetObject = std::move(Object);
				return;
			}
		}
		// Drops the rejected level's segment, so that ResolvedSegments ends as the path to the
		// chosen level.
		if (!ResolvedSegments.empty() && Level > 0)
		{
			ResolvedSegments.pop_back();
		}
	}
}
