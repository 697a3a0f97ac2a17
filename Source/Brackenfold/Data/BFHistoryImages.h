// FBFHistoryImages: which key-plan children (canvas items, spaces, deck regions) the undo history
// holds an unchanged image of. A snapshot of a key plan copies only the children that changed
// since their last image (or that it has never seen) and shares the others with the snapshots
// before it. A child counts as changed once the change broker hears a report of it or of anything
// inside it; a restore that puts a copy of an image in place marks the copy as that image.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"

#include <unordered_map>
#include <vector>

class UBFBaseDataObject;
class UBFKeyPlanData;
class UBFKeyPlanSnapshot;
class UObject;

class FBFHistoryImages
{
public:
	// A snapshot of the key plan under Outer.
	UBFKeyPlanSnapshot* Capture(UBFKeyPlanData& KeyPlan, UObject* Outer);
	// Live now holds what Image holds.
	void NoteRestored(const UBFBaseDataObject* Live, UBFBaseDataObject* Image);
	// Whether Image is the unchanged image of Live.
	bool Holds(const UBFBaseDataObject* Live, const UBFBaseDataObject* Image) const;
	// The object, or the child it lies in, changed.
	void NoteChanged(const UObject* Object);
	// Every image is forgotten: the next snapshot copies every child again.
	void Clear() { Images.clear(); }

private:
	struct FImage
	{
		TWeakObjectPtr<UBFBaseDataObject> Live;
		TWeakObjectPtr<UBFBaseDataObject> Image;
	};

	UBFBaseDataObject* ImageOf(UBFBaseDataObject* Child, UObject* Outer);
	std::vector<TObjectPtr<UBFBaseDataObject>> ImagesOf(const std::vector<UBFBaseDataObject*>& Children, UObject* Outer);
	// Forgets the images of children that are gone, once they outnumber the live ones.
	void Prune(std::size_t NumLive);

	// By the live child's address; the weak pointer tells a new object at the same address apart.
	std::unordered_map<const UObject*, FImage> Images;
};
