/*
 * Runs CollectGarbage over small object graphs and checks which objects live, which references are
 * cleared and when destruction finishes. Most tests hold a graph by rooting one object or through
 * a referencer, collect, and then ask weak pointers what is left, since a raw pointer cannot tell
 * whether its object still exists. Rooted objects are unrooted at the end so that later
 * collections can take them. The last two tests cover the reference finder, which collects
 * nothing, and the name look-ups after thousands of objects were renamed and destroyed.
 */
#include "ObjectTestTypes.h"

#include "Platform/Core/Delegates/MulticastDelegate.h"
#include "Platform/Object/GC/GCObject.h"
#include "Platform/Object/GC/GarbageCollection.h"
#include "Platform/Object/GC/ReferenceCollector.h"
#include "Platform/Object/GC/ReferenceFinder.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/ObjectHash.h"
#include "Platform/Object/Package.h"

#include <gtest/gtest.h>

namespace
{
	// Objects made here live in a package nothing references, so they are garbage unless held.
	UPackage* TestPackage()
	{
		return CreatePackage("/Test/Collection");
	}

	// Holds an object from outside the object system. Reporting Held keeps it alive, and the
	// collector can also set Held to null through the same report once the object is garbage.
	class FHolder final : public FGCObject
	{
	public:
		UTestShape* Held = nullptr;
		void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObject(Held); }
		std::string GetReferencerName() const override { return "FHolder"; }
	};
}

TEST(GarbageCollection, UnreachableCycleIsCollected)
{
	UTestShape* A = NewObject<UTestShape>(TestPackage());
	UTestShape* B = NewObject<UTestShape>(TestPackage());
	A->Parent = B;
	B->Parent = A;
	const TWeakObjectPtr<UTestShape> WeakA(A);
	const TWeakObjectPtr<UTestShape> WeakB(B);

	// Rooting A alone is enough for both, because B is reached through A's Parent. Once A is
	// unrooted the two still point at each other, so counting references would never free them.
	A->AddToRoot();
	CollectGarbage();
	EXPECT_TRUE(WeakA.IsValid());
	EXPECT_TRUE(WeakB.IsValid()) << "reached through the rooted object";

	A->RemoveFromRoot();
	CollectGarbage();
	EXPECT_FALSE(WeakA.IsValid());
	EXPECT_FALSE(WeakB.IsValid());
	// Stale means that the pointer was set once and its object has gone.
	EXPECT_TRUE(WeakA.IsStale());
}

TEST(GarbageCollection, ReachabilityFollowsEveryReferenceKind)
{
	UTestShape* Root = NewObject<UTestShape>(TestPackage());
	Root->AddToRoot();
	UTestShape* InArray = NewObject<UTestShape>(TestPackage());
	UTestShape* InSet = NewObject<UTestShape>(TestPackage());
	UTestShape* InMapValue = NewObject<UTestShape>(TestPackage());
	UTestShape* InMapKey = NewObject<UTestShape>(TestPackage());
	UTestShape* InStruct = NewObject<UTestShape>(TestPackage());
	UTestShape* OnlyWeak = NewObject<UTestShape>(TestPackage());
	UTestSquare* InInterface = NewObject<UTestSquare>(TestPackage());
	// InInterface is referenced by Holder alone, and Holder by Root's Children, so the interface
	// reference is met two steps from the root.
	UTestSquare* Holder = NewObject<UTestSquare>(TestPackage());
	Root->Children.push_back(InArray);
	Root->Children.push_back(Holder);
	Root->Linked.Add(InSet);
	Root->Named.Add("Value", InMapValue);
	Root->Scores.Add(InMapKey, 7);
	Root->Anchor.Target = InStruct;
	Root->Watched = OnlyWeak;
	Holder->Buddy = TScriptInterface<ITestDrawable>(InInterface);

	const std::vector<TWeakObjectPtr<UTestShape>> Kept{InArray, InSet, InMapValue, InMapKey, InStruct, InInterface, Holder};
	const TWeakObjectPtr<UTestShape> WeakOnly(OnlyWeak);
	CollectGarbage();
	for (const TWeakObjectPtr<UTestShape>& Weak : Kept)
	{
		EXPECT_TRUE(Weak.IsValid());
	}
	EXPECT_FALSE(WeakOnly.IsValid()) << "a weak reference keeps nothing alive";
	EXPECT_EQ(Root->Watched.Get(), nullptr);
	Root->RemoveFromRoot();
}

TEST(GarbageCollection, ReferencesToGarbageAreCleared)
{
	UTestShape* Root = NewObject<UTestShape>(TestPackage());
	Root->AddToRoot();
	UTestShape* Doomed = NewObject<UTestShape>(TestPackage());
	UTestShape* Survivor = NewObject<UTestShape>(TestPackage());
	Root->Parent = Doomed;
	// Two elements, so that clearing in place (size stays 2, first one null) differs from removing
	// the element (size 1).
	Root->Children = {Doomed, Survivor};
	Root->Linked.Add(Doomed);
	Root->Linked.Add(Survivor);
	Root->Named.Add("Gone", Doomed);
	Root->Scores.Add(Doomed, 1);
	Root->Scores.Add(Survivor, 2);
	Root->Anchor.Target = Doomed;
	const TWeakObjectPtr<UTestShape> Weak(Doomed);

	Doomed->MarkAsGarbage();
	EXPECT_FALSE(Weak.IsValid()) << "weak pointers let go as soon as the object is garbage";
	// Passing true also returns an object that is marked as garbage, so the result stays non-null
	// until the object is really destroyed.
	EXPECT_EQ(Weak.Get(true), Doomed);

	const FGarbageCollectionStats Stats = CollectGarbage();
	// Six references lead to Doomed: Parent, the first child, the set element, the map value, the
	// map key and the anchor's target. The bound is a lower one because the collection may clear
	// references elsewhere too.
	EXPECT_GE(Stats.NumClearedReferences, 6);
	EXPECT_EQ(Root->Parent, nullptr);
	ASSERT_EQ(Root->Children.size(), 2u);
	EXPECT_EQ(Root->Children[0], nullptr) << "array elements are cleared in place";
	EXPECT_EQ(Root->Children[1], Survivor);
	EXPECT_EQ(Root->Linked.Num(), 1) << "a set element that was the reference is removed";
	EXPECT_TRUE(Root->Linked.Contains(Survivor));
	ASSERT_NE(Root->Named.Find("Gone"), nullptr);
	EXPECT_EQ(*Root->Named.Find("Gone"), nullptr) << "map values are cleared";
	EXPECT_EQ(Root->Scores.Num(), 1) << "a map key that was the reference is removed";
	EXPECT_EQ(Root->Scores.FindRef(Survivor), 2);
	EXPECT_EQ(Root->Anchor.Target, nullptr);
	EXPECT_EQ(Weak.Get(true), nullptr) << "destroyed";
	Root->RemoveFromRoot();
}

TEST(GarbageCollection, ReferencersKeepObjectsAlive)
{
	FHolder Holder;
	Holder.Held = NewObject<UTestShape>(TestPackage());
	const TWeakObjectPtr<UTestShape> Weak(Holder.Held);
	CollectGarbage();
	EXPECT_TRUE(Weak.IsValid());

	// Being reported does not protect an object that is marked as garbage: the reference is
	// dropped instead of followed.
	Holder.Held->MarkAsGarbage();
	CollectGarbage();
	EXPECT_EQ(Holder.Held, nullptr) << "the referencer's reference to garbage is cleared";
	EXPECT_FALSE(Weak.IsValid());

	UTestCustomReferencer* Custom = NewObject<UTestCustomReferencer>(TestPackage());
	Custom->AddToRoot();
	Custom->Hidden = NewObject<UTestShape>(TestPackage());
	const TWeakObjectPtr<UObject> Hidden(Custom->Hidden);
	CollectGarbage();
	EXPECT_TRUE(Hidden.IsValid()) << "the class's AddReferencedObjects reports it";
	Custom->RemoveFromRoot();
}

TEST(GarbageCollection, InnersKeepTheirOuterAlive)
{
	UTestShape* Outer = NewObject<UTestShape>(TestPackage());
	UTestShape* Inner = NewObject<UTestShape>(Outer);
	// No property links the two objects. Inner's outer pointer alone has to hold Outer, even
	// though Outer is marked as garbage.
	Inner->AddToRoot();
	Outer->MarkAsGarbage();
	const TWeakObjectPtr<UTestShape> WeakOuter(Outer);
	CollectGarbage();
	// Outer is marked, so a plain Get would give null whether or not it still exists. Passing true
	// tells the two apart.
	EXPECT_EQ(WeakOuter.Get(true), Outer) << "still there: a live inner holds it";
	EXPECT_EQ(Inner->GetOuter(), Outer);
	Inner->RemoveFromRoot();
	CollectGarbage();
	EXPECT_EQ(WeakOuter.Get(true), nullptr);
}

TEST(GarbageCollection, FinishDestroyWaitsUntilReady)
{
	// The counters are static and outlive a test, so they start from zero here.
	UTestLifetime::NumBeginDestroy = 0;
	UTestLifetime::NumFinishDestroy = 0;
	UTestLifetime::NumDestructed = 0;
	UTestLifetime* Waiting = NewObject<UTestLifetime>(TestPackage());
	UTestLifetime* Child = NewObject<UTestLifetime>(Waiting);
	Child->bReadyToFinish = false;
	const TWeakObjectPtr<UTestLifetime> Weak(Waiting);

	CollectGarbage();
	// Both objects begin destruction in the first collection, but neither finishes. The memory is
	// still there, which is why Waiting can be asked below although the weak pointer has already
	// let go.
	EXPECT_EQ(UTestLifetime::NumBeginDestroy, 2);
	EXPECT_EQ(UTestLifetime::NumFinishDestroy, 0) << "the child is not ready, and its outer waits for it";
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_TRUE(Waiting->IsUnreachable());

	Child->bReadyToFinish = true;
	// A later collection picks up the objects left pending and finishes both, without beginning
	// their destruction again.
	CollectGarbage();
	EXPECT_EQ(UTestLifetime::NumBeginDestroy, 2) << "BeginDestroy runs once";
	EXPECT_EQ(UTestLifetime::NumFinishDestroy, 2);
	EXPECT_EQ(UTestLifetime::NumDestructed, 2);
}

TEST(GarbageCollection, PostCollectEventRuns)
{
	int32 Runs = 0;
	const FDelegateHandle Handle = FCoreUObjectDelegates::GetPostGarbageCollect().AddLambda([&Runs] { ++Runs; });
	CollectGarbage();
	EXPECT_EQ(Runs, 1);
	// The lambda refers to the local Runs, so it must be gone before the test returns. Otherwise
	// the next collection would write to a dead variable.
	FCoreUObjectDelegates::GetPostGarbageCollect().Remove(Handle);
}

TEST(GarbageCollection, ReferenceFinderListsDirectReferencesOnce)
{
	UTestShape* Owner = NewObject<UTestShape>(TestPackage(), "FinderOwner");
	UTestShape* Inside = NewObject<UTestShape>(Owner, "Inside");
	UTestShape* Outside = NewObject<UTestShape>(TestPackage(), "Outside");
	UTestShape* Deep = NewObject<UTestShape>(Inside, "Deep");
	Owner->Parent = Outside;
	// Inside appears twice to show that a result is listed once. Deep is referenced by Owner but
	// sits in Inside, which separates being somewhere within Owner from being directly in it.
	Owner->Children = {Inside, Inside, Deep};
	Owner->Watched = Outside;
	Inside->Parent = Outside;

	std::vector<UObject*> All;
	FReferenceFinder(All).FindReferences(Owner);
	EXPECT_EQ(All, (std::vector<UObject*>{Outside, Inside, Deep})) << "no recursion into Inside's own references";

	std::vector<UObject*> Within;
	// With Owner as the limit, objects that are not inside it are left out, so Outside drops from
	// the list.
	FReferenceFinder(Within, Owner).FindReferences(Owner);
	EXPECT_EQ(Within, (std::vector<UObject*>{Inside, Deep}));
	std::vector<UObject*> Direct;
	// The last argument asks for objects whose direct outer is Owner, so Deep goes too.
	FReferenceFinder(Direct, Owner, true).FindReferences(Owner);
	EXPECT_EQ(Direct, (std::vector<UObject*>{Inside}));
}

// Thousands of objects made, renamed in place and collected in turn: the name and life tables grow
// and drop entries as they go, and every object stays found under its current name only.
TEST(GarbageCollection, ManyObjectsMadeRenamedAndCollectedAreFoundUnderTheirCurrentNamesOnly)
{
	UPackage* Package = CreatePackage("/Test/ManyNames");
	UTestShape* Holder = NewObject<UTestShape>(Package, "Holder");
	Holder->AddToRoot();
	std::vector<UTestShape*> Shapes;
	std::vector<FName> FirstNames;
	for (int32 Index = 0; Index < 5000; ++Index)
	{
		Shapes.push_back(NewObject<UTestShape>(Package));
		FirstNames.push_back(Shapes.back()->GetFName());
	}
	// Holder is the rooted link that keeps the unmarked shapes alive through the collection.
	Holder->Children.assign(Shapes.begin(), Shapes.end());
	for (std::size_t Index = 0; Index < Shapes.size(); Index += 2)
	{
		ASSERT_TRUE(Shapes[Index]->Rename(nullptr, nullptr, REN_None));
	}
	std::vector<TWeakObjectPtr<UTestShape>> Weak(Shapes.begin(), Shapes.end());
	// Steps of two and three overlap to give four cases: index 6 is renamed and destroyed, 3 only
	// destroyed, 2 only renamed, and 1 neither.
	for (std::size_t Index = 0; Index < Shapes.size(); Index += 3)
	{
		Shapes[Index]->MarkAsGarbage();
	}
	CollectGarbage();
	for (std::size_t Index = 0; Index < Shapes.size(); ++Index)
	{
		SCOPED_TRACE(Index);
		// These shapes are destroyed, so Shapes[Index] must not be followed here. Their first
		// names are free either way: index 3 lost its name by destruction, index 6 already by the
		// rename.
		if (Index % 3 == 0)
		{
			EXPECT_FALSE(Weak[Index].IsValid());
			EXPECT_EQ(StaticFindObjectFast(nullptr, Package, FirstNames[Index]), nullptr);
			continue;
		}
		ASSERT_TRUE(Weak[Index].IsValid());
		EXPECT_TRUE(Shapes[Index]->IsValidLowLevel());
		EXPECT_EQ(StaticFindObjectFast(nullptr, Package, Shapes[Index]->GetFName()), Shapes[Index]);
		if (Index % 2 == 0)
		{
			EXPECT_EQ(StaticFindObjectFast(nullptr, Package, FirstNames[Index]), nullptr) << "the name before the rename is free";
		}
	}
	std::vector<UObject*> Inners;
	GetObjectsWithOuter(Package, Inners, false);
	// One for Holder, plus the shapes, less every third one rounded up: 1 + 5000 - 5002 / 3 = 1 +
	// 5000 - 1667 = 3334.
	EXPECT_EQ(Inners.size(), 1 + Shapes.size() - (Shapes.size() + 2) / 3);
	Holder->RemoveFromRoot();
}
