// Where a data object lives in the shared document and how to rebuild its record there: segments
// from the root map "root" down to the object, and for every segment a writer (builds that level's
// schema object) and a resolver (tells whether that level's data object is still where the path
// says in the project). The outgoing phase resolves a path to the deepest object that exists both
// in the document and in the project, and writes that object.
#pragma once

#include "CrdtLib/include/kor_crdt.h"
#include "Platform/Core/Guid.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtPathSegment.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaObject.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FBFCrdtTransaction;
class UObject;

// Builds a level's whole schema object; empty where nothing is written at that level.
using FBFCrdtWriter = std::function<std::shared_ptr<FBFSchemaObject>()>;
// Whether the level's data object is still in the project (an opaque object here) at its place.
using FBFCrdtResolver = std::function<bool(UObject* Project)>;

class FBFCrdtChangePath
{
public:
	void InitRoot(const FGuid& InProjectId, FBFCrdtWriter Writer);
	void AddKey(std::string Key, FBFCrdtWriter Writer, FBFCrdtResolver Resolver);
	void AddKeyAndId(std::string Key, const FGuid& Id, FBFCrdtWriter Writer, FBFCrdtResolver Resolver);
	void AddKeyAndIndex(std::string Key, int32 Index, FBFCrdtWriter Writer, FBFCrdtResolver Resolver);
	// A copy of what was added (the path not yet resolved), with room for more segments, so a path
	// kept as the start of others is extended without growing its lists again.
	FBFCrdtChangePath CopyWithRoomFor(std::size_t MoreSegments) const;

	// A path built without a project to start from; it cannot be resolved.
	bool HasRoot() const { return RootWriter != nullptr && ProjectId.IsValid(); }

	// Walks the segments from Root as far as the document has them. A document whose root holds
	// another project (or none yet) targets the root with the whole project. False, with nothing
	// resolved, for a path without a root.
	bool ResolveInDocument(const CrdtBranch* Root, FBFCrdtTransaction& Transaction);
	// Takes the deepest recorded level whose writer builds an object and whose resolver answers
	// true for the project.
	void ResolveAgainstProject(UObject* Project);

	std::vector<FBFCrdtPathSegment> Segments;
	FGuid ProjectId;
	FBFCrdtWriter RootWriter;
	std::vector<FBFCrdtWriter> Writers;
	std::vector<FBFCrdtResolver> Resolvers;

	std::optional<CrdtBranchId> TargetBranch;
	std::shared_ptr<FBFSchemaObject> TargetObject;
	std::vector<FBFCrdtPathSegment> ResolvedSegments;
	bool bResolvedInDocument = false;
	std::vector<std::optional<CrdtBranchId>> LevelBranches;
	std::vector<FBFCrdtWriter> LevelWriters;
	std::vector<FBFCrdtResolver> LevelResolvers;
};
