/*
 * Checks that weak pointers and object-bound delegates let go of an object in two stages: first
 * when it is marked as garbage, then when the collector frees it. Each test makes a shape, uses it
 * while alive, marks it and finally collects. The order matters, because a marked shape can still
 * be read directly but a collected one cannot.
 */
#include "ObjectTestTypes.h"

#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/Delegates/MulticastDelegate.h"
#include "Platform/Object/GC/GarbageCollection.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Package.h"

#include <gtest/gtest.h>

namespace
{
	struct FCounter
	{
		int32 Hits = 0;
	};
}

TEST(WeakObjectPtr, GoesNullForGarbageAndAfterCollection)
{
	UTestShape* Shape = NewObject<UTestShape>(CreatePackage("/Test/Weak"));
	TWeakObjectPtr<UTestShape> Weak(Shape);
	const TWeakObjectPtr<UTestShape> Copy = Weak;
	EXPECT_EQ(Weak.Get(), Shape);
	EXPECT_TRUE(Weak == Copy);
	EXPECT_FALSE(Weak.IsStale());

	Shape->MarkAsGarbage();
	EXPECT_EQ(Weak.Get(), nullptr);
	// Passing true also accepts an object that is marked but not yet freed. IsStale(false)
	// likewise does not count such an object as stale.
	EXPECT_EQ(Weak.Get(true), Shape);
	EXPECT_TRUE(Weak.IsStale());
	EXPECT_FALSE(Weak.IsStale(false));

	CollectGarbage();
	EXPECT_EQ(Weak.Get(true), nullptr);
	EXPECT_TRUE(Weak.IsStale(false));

	// The freed slot goes to a later object; the old pointer must not see it.
	UObject* Successor = nullptr;
	// Slot reuse is up to the allocator, so shapes are made until one gets the old index, with a
	// limit that ends the loop if none does.
	for (int32 Attempt = 0; Attempt < 100000 && !Successor; ++Attempt)
	{
		UTestShape* Made = NewObject<UTestShape>(CreatePackage("/Test/Weak"));
		Successor = Made->GetUniqueID() == Weak.GetWeakPtr().GetObjectIndex() ? Made : nullptr;
	}
	ASSERT_NE(Successor, nullptr);
	EXPECT_EQ(Weak.Get(true), nullptr);

	TWeakObjectPtr<UTestShape> Null;
	EXPECT_TRUE(Null.IsExplicitlyNull());
	EXPECT_FALSE(Null.IsStale());
}

TEST(WeakObjectPtr, DelegatesBoundToObjectsSkipThemOnceGone)
{
	UTestShape* Shape = NewObject<UTestShape>(CreatePackage("/Test/Weak"));
	Shape->AddToRoot();
	int32 Calls = 0;
	TMulticastDelegate<void(float)> Event;
	Event.AddUObject(Shape, &UTestShape::SetArea);
	Event.AddWeakLambda(Shape, [&Calls](float) { ++Calls; });
	TDelegate<float()> Getter;
	Getter.BindUObject(Shape, &UTestShape::GetArea);

	Event.Broadcast(4.0f);
	EXPECT_EQ(Shape->Area, 4.0f);
	EXPECT_EQ(Calls, 1);
	EXPECT_TRUE(Getter.IsBound());
	EXPECT_EQ(Getter.Execute(), 4.0f);
	EXPECT_TRUE(Event.IsBoundToObject(Shape));

	// The root reference is dropped before marking, so that the later collection is free to take
	// the shape.
	Shape->RemoveFromRoot();
	Shape->MarkAsGarbage();
	Event.Broadcast(9.0f);
	EXPECT_EQ(Shape->Area, 4.0f) << "garbage owners are skipped";
	EXPECT_EQ(Calls, 1);
	EXPECT_FALSE(Getter.ExecuteIfBound());
	CollectGarbage();
	Event.Broadcast(9.0f);
	EXPECT_EQ(Calls, 1);
}
