/*
 * Copies small object graphs with DuplicateObject and checks where every kind of reference ends up
 * in the copy. MakeTree builds the graph for the first test, which then uses the source-to-copy
 * map filled by the call to find each copied object and compare it with its source. The second
 * test covers the name a copy gets, inner objects marked as garbage, and subobjects that the
 * copy's constructor has already made.
 */
#include "ObjectTestTypes.h"

#include "Platform/Object/ObjectDuplication.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/ObjectHash.h"
#include "Platform/Object/Package.h"

#include <gtest/gtest.h>

namespace
{
	// Root with two children that point at each other, at the root and at an object outside.
	struct FTree
	{
		UTestShape* Root = nullptr;
		UTestShape* Left = nullptr;
		UTestShape* Right = nullptr;
		UTestShape* LeftLeaf = nullptr;
		UTestShape* Outside = nullptr;
	};

	// Outside is made in Outer beside Root, not below it, so it does not belong to what a copy of
	// Root takes along. References to it must therefore survive unchanged, while those to Left,
	// Right and LeftLeaf must move to the copies.
	FTree MakeTree(UObject* Outer)
	{
		FTree Tree;
		Tree.Outside = NewObject<UTestShape>(Outer, "Outside");
		Tree.Root = NewObject<UTestShape>(Outer, "Root");
		Tree.Left = NewObject<UTestShape>(Tree.Root, "Left");
		Tree.Right = NewObject<UTestShape>(Tree.Root, "Right");
		Tree.LeftLeaf = NewObject<UTestShape>(Tree.Left, "LeftLeaf");
		Tree.Root->Children = {Tree.Left, Tree.Right};
		Tree.Root->Label = "root";
		Tree.Root->Area = 12.5f;
		// A value other than zero, so that the 0 expected in the copy can be told from a copied
		// value.
		Tree.Root->CachedValue = 99;
		Tree.Left->Parent = Tree.Root;
		Tree.Left->Watched = Tree.Right;
		Tree.Left->Linked.Add(Tree.LeftLeaf);
		Tree.Left->Scores.Add(Tree.Right, 3);
		Tree.Right->Parent = Tree.Outside;
		Tree.Right->Anchor.Target = Tree.LeftLeaf;
		Tree.Right->Named.Add("Elsewhere", Tree.Outside);
		Tree.LeftLeaf->Watched = Tree.Outside;
		return Tree;
	}
}

TEST(DuplicateObject, RemapsInnerReferencesAndKeepsOuterOnes)
{
	UPackage* Package = CreatePackage("/Test/Duplicate");
	const FTree Tree = MakeTree(Package);
	UTestShape* Target = NewObject<UTestShape>(Package, "Target");

	TMap<UObject*, UObject*> Map;
	UTestShape* Copy = DuplicateObject(Tree.Root, Target, Map);
	ASSERT_NE(Copy, nullptr);
	EXPECT_NE(Copy, Tree.Root);
	EXPECT_EQ(Copy->GetOuter(), Target);
	EXPECT_EQ(Copy->GetName(), "Root") << "the source's name is free in the new outer";

	// The map lists every copied object, root first, then breadth first.
	ASSERT_EQ(Map.Num(), 4);
	std::vector<UObject*> Sources;
	for (const auto& Pair : Map)
	{
		Sources.push_back(Pair.Key);
		EXPECT_EQ(Pair.Value->GetClass(), Pair.Key->GetClass());
		EXPECT_EQ(Pair.Value->GetName(), Pair.Key->GetName());
	}
	EXPECT_EQ(Sources, (std::vector<UObject*>{Tree.Root, Tree.Left, Tree.Right, Tree.LeftLeaf}));
	// Each source in the tree is a UTestShape and its copy has the same class, so the static cast
	// holds for the four sources.
	auto CopyOf = [&Map](UObject* Source) { return static_cast<UTestShape*>(Map.FindRef(Source)); };
	UTestShape* Left = CopyOf(Tree.Left);
	UTestShape* Right = CopyOf(Tree.Right);
	UTestShape* LeftLeaf = CopyOf(Tree.LeftLeaf);
	EXPECT_EQ(Map.FindRef(Tree.Root), Copy);
	EXPECT_EQ(Left->GetOuter(), Copy);
	EXPECT_EQ(LeftLeaf->GetOuter(), Left);

	// Values are copied; references inside the tree point at copies, outside ones stay.
	EXPECT_EQ(Copy->Label, "root");
	EXPECT_EQ(Copy->Area, 12.5f);
	EXPECT_EQ(Copy->CachedValue, 0) << "transient properties are not copied";
	EXPECT_EQ(Copy->Children, (std::vector<TObjectPtr<UTestShape>>{Left, Right}));
	EXPECT_EQ(Left->Parent, Copy);
	EXPECT_EQ(Left->Watched.Get(), Right) << "weak references are remapped too";
	EXPECT_TRUE(Left->Linked.Contains(LeftLeaf));
	EXPECT_FALSE(Left->Linked.Contains(Tree.LeftLeaf));
	EXPECT_EQ(Left->Scores.FindRef(Right), 3) << "map keys are remapped and rehashed";
	EXPECT_EQ(Right->Parent, Tree.Outside);
	EXPECT_EQ(Right->Anchor.Target, LeftLeaf);
	EXPECT_EQ(Right->Named.FindRef("Elsewhere"), Tree.Outside);
	EXPECT_EQ(LeftLeaf->Watched.Get(), Tree.Outside);

	// The sources are untouched.
	EXPECT_EQ(Tree.Left->Parent, Tree.Root);
	EXPECT_EQ(Tree.Right->Anchor.Target, Tree.LeftLeaf);
}

TEST(DuplicateObject, NamesGarbageAndDefaultSubobjects)
{
	UPackage* Package = CreatePackage("/Test/DuplicateNames");
	UTestShape* Source = NewObject<UTestShape>(Package, "Source");
	UTestShape* Dropped = NewObject<UTestShape>(Source, "Dropped");
	// UnderDropped is not marked itself. It has to be left out because its outer is garbage.
	NewObject<UTestShape>(Dropped, "UnderDropped");
	Dropped->MarkAsGarbage();

	// Same outer: the name is taken, so the copy gets a fresh one.
	UTestShape* Copy = DuplicateObject(Source, Package);
	EXPECT_NE(Copy->GetFName(), Source->GetFName());
	std::vector<UObject*> Inners;
	GetObjectsWithOuter(Copy, Inners);
	EXPECT_TRUE(Inners.empty()) << "garbage and everything inside it is not copied";
	EXPECT_EQ(DuplicateObject(Source, Package, "Named")->GetName(), "Named");

	// The copy's constructor makes its own Part; it stands in for the source's.
	UTestOwner* Owner = NewObject<UTestOwner>(Package);
	Owner->Part->Label = "custom";
	// A second reference to the same subobject. It must end at the Part the copy's constructor
	// made, not at the source's Part or at another duplicate.
	Owner->Elsewhere = Owner->Part;
	TMap<UObject*, UObject*> Map;
	UTestOwner* OwnerCopy = DuplicateObject(Owner, Package, Map);
	std::vector<UObject*> OwnerInners;
	GetObjectsWithOuter(OwnerCopy, OwnerInners);
	// Two inners here would mean that Part was duplicated beside the one made by the constructor.
	// The assert also guards the index below.
	ASSERT_EQ(OwnerInners.size(), 1u);
	EXPECT_EQ(OwnerCopy->Part, OwnerInners[0]);
	EXPECT_EQ(OwnerCopy->Part->Label, "custom");
	EXPECT_EQ(OwnerCopy->Elsewhere, OwnerCopy->Part);
	EXPECT_EQ(Map.FindRef(Owner->Part), OwnerCopy->Part);
}
