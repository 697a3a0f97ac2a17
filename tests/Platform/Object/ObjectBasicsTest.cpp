/*
 * Checks the ground rules of objects: names, outers, casts, default subobjects, renaming, the
 * order of inner objects and the garbage mark. Each test works in packages of its own, so that
 * names left by one test do not get in the way of another. The longest part concerns generated
 * names: FirstFreeCountedName works out the expected name by a plain search, and rows of steps
 * then enter names in different ways and compare what the real generator gives. The class counters
 * are shared by all tests and keep running, so expectations are derived from the counter's current
 * value, not from fixed numbers.
 */
#include "ObjectTestTypes.h"

#include "Platform/Object/GC/GarbageCollection.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/ObjectHash.h"
#include "Platform/Object/Package.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	// Keeps the order of the objects, so the tests below can compare order as well as content in
	// readable form.
	std::vector<std::string> NamesOf(const std::vector<UObject*>& Objects)
	{
		std::vector<std::string> Names;
		for (const UObject* Object : Objects)
		{
			Names.push_back(Object->GetName());
		}
		return Names;
	}

	// A package of its own per test, rooted so that its contents' outers stay.
	UPackage* MakeTestPackage(const char* Name)
	{
		return CreatePackage(std::string("/Test/") + Name);
	}
}

TEST(ObjectBasics, NamesAreUniqueWithinTheirOuter)
{
	UPackage* Package = MakeTestPackage("Names");
	UTestShape* First = NewObject<UTestShape>(Package);
	UTestShape* Second = NewObject<UTestShape>(Package);
	UTestShape* Named = NewObject<UTestShape>(Package, "Hexagon");

	EXPECT_EQ(First->GetClass(), UTestShape::StaticClass());
	EXPECT_EQ(First->GetOuter(), Package);
	// Searching backwards from position 0 can match only at the start, so this is a prefix test:
	// the class name, an underscore, then a number that depends on earlier tests.
	EXPECT_EQ(First->GetName().rfind("TestShape_", 0), 0u);
	EXPECT_NE(First->GetFName(), Second->GetFName());
	EXPECT_EQ(Named->GetName(), "Hexagon");
	EXPECT_EQ(Named->GetPathName(), "/Test/Names.Hexagon");
	EXPECT_EQ(Named->GetFullName(), "TestShape /Test/Names.Hexagon");
	EXPECT_EQ(Named->GetPackage(), Package);

	UTestShape* Inner = NewObject<UTestShape>(Named, "Corner");
	UTestShape* Deeper = NewObject<UTestShape>(Inner, "Tip");
	// A colon stands between the package's direct object and the first one inside it. Further
	// levels are separated by dots.
	EXPECT_EQ(Deeper->GetPathName(), "/Test/Names.Hexagon:Corner.Tip");
	// Given an object to stop at, the path is relative to it and leaves that object out.
	EXPECT_EQ(Deeper->GetPathName(Named), "Corner.Tip");
	// Without an outer the text is resolved as a full path from the package down.
	EXPECT_EQ(FindObject<UTestShape>(nullptr, "/Test/Names.Hexagon:Corner.Tip"), Deeper);
	EXPECT_EQ(FindObject<UTestShape>(Named, "Corner"), Inner);
	EXPECT_EQ(FindObject<UTestShape>(Named, "corner"), Inner) << "names compare ignoring case";
	EXPECT_EQ(FindObject<UTestSquare>(Named, "Corner"), nullptr) << "class must match";

	// A name taken in the outer gives the new object a unique one (with an ensure report).
	UTestShape* Clash = NewObject<UTestShape>(Package, "Hexagon");
	EXPECT_NE(Clash->GetFName(), Named->GetFName());
}

TEST(ObjectBasics, NoOuterMeansTheTransientPackage)
{
	UTestShape* Loose = NewObject<UTestShape>();
	EXPECT_EQ(Loose->GetOuter(), GetTransientPackage());
	EXPECT_EQ(GetTransientPackage()->GetName(), "/Engine/Transient");
}

TEST(ObjectBasics, TypedOutersAndIsA)
{
	UPackage* Package = MakeTestPackage("Outers");
	UTestOwner* Owner = NewObject<UTestOwner>(Package);
	UTestSquare* Square = NewObject<UTestSquare>(Owner);
	UTestShape* Shape = NewObject<UTestShape>(Square);

	EXPECT_EQ(Shape->GetTypedOuter<UTestOwner>(), Owner);
	// The search goes outwards and accepts derived classes, so the nearest outer, a square,
	// answers for UTestShape.
	EXPECT_EQ(Shape->GetTypedOuter<UTestShape>(), Square);
	EXPECT_EQ(Square->GetTypedOuter<UTestSquare>(), nullptr) << "the object itself is not its own outer";
	EXPECT_EQ(Shape->GetTypedOuter<UPackage>(), Package);
	EXPECT_TRUE(Shape->IsIn(Owner));
	EXPECT_FALSE(Owner->IsIn(Shape));

	EXPECT_TRUE(Square->IsA<UTestShape>());
	EXPECT_TRUE(Square->IsA<UObject>());
	EXPECT_FALSE(Shape->IsA<UTestSquare>());
	EXPECT_EQ(Cast<UTestSquare>(static_cast<UObject*>(Square)), Square);
	EXPECT_EQ(Cast<UTestSquare>(static_cast<UObject*>(Shape)), nullptr);
	EXPECT_EQ(Cast<UTestShape>(static_cast<UObject*>(nullptr)), nullptr);
	// Unlike Cast, this needs exactly the named class, and a square is only derived from it.
	EXPECT_EQ(ExactCast<UTestShape>(Square), nullptr);
}

TEST(ObjectBasics, DefaultSubobjectsAreMadeInTheConstructor)
{
	UTestOwner* Owner = NewObject<UTestOwner>(MakeTestPackage("Subobjects"));
	ASSERT_NE(Owner->Part, nullptr);
	EXPECT_EQ(Owner->Part->GetOuter(), Owner);
	EXPECT_EQ(Owner->Part->GetName(), "Part");
	EXPECT_TRUE(Owner->Part->IsDefaultSubobject());

	const UTestOwner* Default = GetDefault<UTestOwner>();
	ASSERT_NE(Default, nullptr);
	EXPECT_TRUE(Default->HasAnyFlags(RF_ClassDefaultObject));
	EXPECT_TRUE(Default->IsTemplate());
	EXPECT_TRUE(Default->Part->IsTemplate());
	EXPECT_EQ(Default->GetWorld(), nullptr);
	EXPECT_EQ(GetDefault<UTestOwner>(), Default) << "one default object per class";
}

TEST(ObjectBasics, RenameMovesIntoAnotherOuter)
{
	UPackage* Package = MakeTestPackage("Rename");
	UTestShape* From = NewObject<UTestShape>(Package, "From");
	UTestShape* To = NewObject<UTestShape>(Package, "To");
	UTestShape* Moving = NewObject<UTestShape>(From, "Moving");
	// Occupies the name in To for the refused renames below.
	NewObject<UTestShape>(To, "Taken");

	// No name: a fresh unique name in the target outer.
	const FName OldName = Moving->GetFName();
	ASSERT_TRUE(Moving->Rename(nullptr, To));
	EXPECT_EQ(Moving->GetOuter(), To);
	EXPECT_NE(Moving->GetFName(), OldName);
	EXPECT_EQ(FindObject<UTestShape>(From, "Moving"), nullptr);
	// A null class leaves the class open, so the object is found by outer and name alone.
	EXPECT_EQ(StaticFindObjectFast(nullptr, To, Moving->GetFName()), Moving);

	EXPECT_FALSE(Moving->Rename("Taken")) << "the name is taken by another object";
	// The test flag asks whether the rename would work, and has to give the same refusal.
	EXPECT_TRUE(Moving->Rename("Taken", nullptr, REN_Test) == false);
	EXPECT_TRUE(Moving->Rename("Free"));
	EXPECT_EQ(Moving->GetName(), "Free");
	// Moving already lies inside To, so this move would close the chain of outers into a loop.
	EXPECT_FALSE(To->Rename(nullptr, Moving)) << "an object cannot move inside itself";

	std::vector<UObject*> Inners;
	GetObjectsWithOuter(To, Inners, false);
	// Moving was created before Taken, but the order follows the time an object entered this
	// outer.
	EXPECT_EQ(NamesOf(Inners), (std::vector<std::string>{"Taken", "Free"})) << "a moved object comes last";
}

TEST(ObjectBasics, GeneratedNamesTakeTheBasesPlainNameAndSkipTakenNumbers)
{
	UPackage* Package = MakeTestPackage("Generated");
	// A base with a number of its own is numbered afresh from its plain name.
	const FName First = MakeUniqueObjectName(Package, UTestShape::StaticClass(), FName("Line_3"));
	EXPECT_EQ(First.GetPlainNameString(), "Line");
	EXPECT_EQ(FName(First.ToString()), First);
	// The next number is taken in the outer: the one after it is given.
	FName Taken = First;
	// If First has the number 8, this object takes 9, and the next generated name must step over
	// it to 10.
	Taken.SetNumber(First.GetNumber() + 1);
	NewObject<UTestShape>(Package, Taken);
	const FName Next = MakeUniqueObjectName(Package, UTestShape::StaticClass(), FName("Line"));
	EXPECT_EQ(Next.GetPlainNameString(), "Line");
	EXPECT_EQ(Next.GetNumber(), First.GetNumber() + 2);
	// Without a base, the class's name.
	EXPECT_EQ(MakeUniqueObjectName(Package, UTestShape::StaticClass()).GetPlainNameString(), "TestShape");
}

namespace
{
	// The name a search from the class's counter gives: the first number after the counter's last
	// that no object holds in the outer.
	FName FirstFreeCountedName(const UObject* Outer, const UClass* Class)
	{
		// Reads the class's counter without advancing it, so working out an expectation does not
		// change what the generator gives next. With the counter at 7 and number 8 held in the
		// outer, the result has the number 9. The loop has no upper bound and ends because an
		// outer holds finitely many names.
		FName Candidate = Class->GetFName();
		for (int32 Number = Class->LastUniqueNameNumber() + 1;; ++Number)
		{
			Candidate.SetNumber(Number);
			if (FUObjectHashTables::Get().FindObjectFast(Outer, Candidate) == nullptr)
			{
				return Candidate;
			}
		}
	}

	// A shape name that the counter has not reached yet. With the counter at 7, Ahead 1 gives
	// number 8, the very next one, and Ahead 2 gives 9, which leaves 8 free before the clash.
	FName ShapeNameAhead(int32 Ahead)
	{
		FName Name = UTestShape::StaticClass()->GetFName();
		Name.SetNumber(UTestShape::StaticClass()->LastUniqueNameNumber() + Ahead);
		return Name;
	}
}

// Generated names skip the look-up while no name that the counter may yet give was entered
// otherwise; each row enters such names in another way, between generated ones.
TEST(ObjectBasics, EveryGeneratedNameIsTheFirstFreeOneWhateverNamesWereGivenBefore)
{
	// The Make steps add an object to the first package. The rename and move steps act on the
	// object made last, so a row must start with one of the Make steps.
	enum class EStep
	{
		Make,
		MakeNamedAhead,
		MakeOtherClassNamedAhead,
		MakeNumberedByAnotherCounter,
		MakeOfAClassNamedWithANumber,
		RenameInPlace,
		RenameIntoOtherOuterNamedAhead,
		MoveKeepingTheName,
		RenameIntoOtherOuter,
	};
	using enum EStep;
	const struct
	{
		const char* Name;
		std::vector<EStep> Steps;
	} Rows[] = {
		{"generated only", {Make, Make, RenameInPlace, Make, RenameIntoOtherOuter, Make}},
		{"a name given ahead of the counter", {Make, MakeNamedAhead, Make, Make, Make, RenameInPlace, Make}},
		{"the name given by another class's object", {MakeOtherClassNamedAhead, Make, Make, RenameInPlace, Make}},
		{"numbered by another class's counter", {MakeNumberedByAnotherCounter, Make, Make, Make, MakeNumberedByAnotherCounter, Make}},
		{"renamed ahead into another outer", {Make, RenameIntoOtherOuterNamedAhead, RenameInPlace, Make, Make, RenameIntoOtherOuter}},
		{"moved with its name", {MakeNamedAhead, MoveKeepingTheName, Make, Make, RenameIntoOtherOuter, Make, Make}},
		{"made of a class named with a number", {MakeOfAClassNamedWithANumber, Make, Make, Make, RenameInPlace, Make}},
	};
	int32 RowIndex = 0;
	for (const auto& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		// Each row gets two new packages, so names from earlier rows are not in the way. The class
		// counters carry on from row to row.
		UPackage* Outers[] = {MakeTestPackage(("FirstFree" + std::to_string(RowIndex)).c_str()),
			MakeTestPackage(("FirstFreeOther" + std::to_string(RowIndex)).c_str())};
		++RowIndex;
		std::vector<UObject*> Made;
		for (const EStep Step : Row.Steps)
		{
			UObject* Last = Made.empty() ? nullptr : Made.back();
			// The package the last object is not in, so repeated moves go back and forth between
			// the two.
			UPackage* Other = Last != nullptr && Last->GetOuter() == Outers[0] ? Outers[1] : Outers[0];
			// All expectations are taken before the step runs, because the step itself advances a
			// counter and enters or frees names. The renames use the last object's own class,
			// which may be the square with a counter of its own.
			const FName Expected = FirstFreeCountedName(Outers[0], UTestShape::StaticClass());
			const FName ExpectedInPlace = Last != nullptr ? FirstFreeCountedName(Last->GetOuter(), Last->GetClass()) : FName();
			const FName ExpectedInOther = Last != nullptr ? FirstFreeCountedName(Other, Last->GetClass()) : FName();
			switch (Step)
			{
			case Make:
				Made.push_back(NewObject<UTestShape>(Outers[0]));
				EXPECT_EQ(Made.back()->GetFName(), Expected);
				break;
			case MakeNamedAhead:
				// Leaves one free number before the clash: with the counter at 7 this takes 9, so
				// the next generated shape gets 8 and the one after it must skip to 10.
				Made.push_back(NewObject<UTestShape>(Outers[0], ShapeNameAhead(2)));
				break;
			case MakeOtherClassNamedAhead:
				// A name is taken within an outer whatever the class of its holder, so a square
				// can block the next shape name.
				Made.push_back(NewObject<UTestSquare>(Outers[0], ShapeNameAhead(1)));
				break;
			case MakeNumberedByAnotherCounter:
				// Brings the square's counter past the shape's. With the square at 5 and the shape
				// at 7 it advances three times, to 8, so a shape name numbered from it lies ahead
				// of what the shape's own counter has given.
				for (int32 Number = UTestSquare::StaticClass()->LastUniqueNameNumber(); Number <= UTestShape::StaticClass()->LastUniqueNameNumber(); ++Number)
				{
					(void)UTestSquare::StaticClass()->NextUniqueNameNumber();
				}
				Made.push_back(NewObject<UTestShape>(Outers[0], MakeUniqueObjectName(Outers[0], UTestSquare::StaticClass(), UTestShape::StaticClass()->GetFName())));
				break;
			case MakeOfAClassNamedWithANumber:
				// A name keeps its trailing number apart from its plain part, so objects of
				// UTestShape_2 are numbered on the plain name TestShape as well and can clash with
				// shapes. The loop ends with this counter two past the shape's: with the shape at
				// 7 it stops at 9.
				while (UTestShape_2::StaticClass()->LastUniqueNameNumber() <= UTestShape::StaticClass()->LastUniqueNameNumber() + 1)
				{
					(void)UTestShape_2::StaticClass()->NextUniqueNameNumber();
				}
				Made.push_back(NewObject<UTestShape_2>(Outers[0]));
				break;
			case RenameInPlace:
				// Neither a name nor an outer is given, so the object stays where it is and draws
				// a new name from its own class.
				ASSERT_TRUE(Last->Rename(nullptr, nullptr, REN_None));
				EXPECT_EQ(Last->GetFName(), ExpectedInPlace);
				break;
			case RenameIntoOtherOuterNamedAhead:
				ASSERT_TRUE(Last->Rename(ShapeNameAhead(1), Other));
				break;
			case MoveKeepingTheName:
				// The unchanged name is freed in the old package and entered in the other one,
				// without going through the generator.
				ASSERT_TRUE(Last->Rename(Last->GetFName(), Other));
				break;
			case RenameIntoOtherOuter:
				ASSERT_TRUE(Last->Rename(nullptr, Other));
				EXPECT_EQ(Last->GetFName(), ExpectedInOther);
				break;
			}
			// After each step all objects made so far are looked up again, so an entry lost or
			// overwritten by a step shows at once and not rows later.
			for (UObject* Object : Made)
			{
				EXPECT_EQ(FUObjectHashTables::Get().FindObjectFast(Object->GetOuter(), Object->GetFName()), Object) << Object->GetName();
			}
		}
	}
}

TEST(ObjectBasics, RenameInPlaceGivesAFreshNameFreesTheOldOneAndMovesTheObjectLast)
{
	UPackage* Package = MakeTestPackage("RenameInPlace");
	// A given name that ends in a number, so the first round replaces a chosen name and the later
	// rounds a generated one.
	UTestShape* Renamed = NewObject<UTestShape>(Package, "Shape_4");
	UTestShape* Other = NewObject<UTestShape>(Package, "Other");
	for (int32 Round = 0; Round < 3; ++Round)
	{
		// Copied beforehand, since the rename changes the object's name and the old one is needed
		// for the look-up below.
		const FName OldName = Renamed->GetFName();
		ASSERT_TRUE(Renamed->Rename(nullptr, nullptr, REN_None));
		EXPECT_EQ(Renamed->GetOuter(), Package);
		EXPECT_NE(Renamed->GetFName(), OldName);
		EXPECT_EQ(StaticFindObjectFast(nullptr, Package, Renamed->GetFName()), Renamed);
		EXPECT_EQ(StaticFindObjectFast(nullptr, Package, OldName), nullptr);
		EXPECT_EQ(StaticFindObjectFast(nullptr, Package, "Other"), Other);
	}
	UTestShape* Reuser = NewObject<UTestShape>(Package, "Shape_4");
	EXPECT_EQ(Reuser->GetName(), "Shape_4") << "the first name is free again";
	std::vector<UObject*> Inners;
	GetObjectsWithOuter(Package, Inners, false);
	// Renamed was made first but comes after Other, because each rename in place enters it anew.
	// Reuser was made last of all.
	EXPECT_EQ(Inners, (std::vector<UObject*>{Other, Renamed, Reuser}));
}

TEST(ObjectBasics, InnerObjectsInCreationOrder)
{
	UPackage* Package = MakeTestPackage("Inners");
	UTestShape* Root = NewObject<UTestShape>(Package, "Root");
	UTestShape* A = NewObject<UTestShape>(Root, "A");
	UTestShape* B = NewObject<UTestShape>(Root, "B");
	NewObject<UTestShape>(A, "A1");
	NewObject<UTestShape>(B, "B1");
	NewObject<UTestShape>(A, "A2");
	// The flag matters to the last check, which filters by it.
	UTestShape* C = NewObject<UTestShape>(Root, "C", RF_Transient);

	std::vector<UObject*> Direct;
	GetObjectsWithOuter(Root, Direct, false);
	EXPECT_EQ(NamesOf(Direct), (std::vector<std::string>{"A", "B", "C"}));

	std::vector<UObject*> Nested;
	GetObjectsWithOuter(Root, Nested, true);
	// The order is breadth first and grouped by outer: A2 comes before B1 although it was made
	// later, since A's inners are listed before B's.
	EXPECT_EQ(NamesOf(Nested), (std::vector<std::string>{"A", "B", "C", "A1", "A2", "B1"}));

	// Excluded objects are skipped, their inners still visited.
	A->MarkAsGarbage();
	C->MarkAsGarbage();
	std::vector<UObject*> Live;
	GetObjectsWithOuter(Root, Live, true, RF_MirroredGarbage);
	EXPECT_EQ(NamesOf(Live), (std::vector<std::string>{"B", "A1", "A2", "B1"}));
	// The marks are taken back so that the visits below see A and C again.
	A->ClearGarbage();
	C->ClearGarbage();

	std::vector<std::string> Visited;
	ForEachObjectWithOuterBreakable(Root, [&Visited](UObject* Object) {
		Visited.push_back(Object->GetName());
		// Returning false ends the visit. It happens at the second object, when two names are
		// stored, so C is never reached.
		return Visited.size() < 2;
	});
	EXPECT_EQ(Visited, (std::vector<std::string>{"A", "B"}));

	std::vector<std::string> NotTransient;
	// The false limits the visit to direct inners, and C is left out by its RF_Transient flag.
	ForEachObjectWithOuter(Root, [&NotTransient](UObject* Object) { NotTransient.push_back(Object->GetName()); }, false, RF_Transient);
	EXPECT_EQ(NotTransient, (std::vector<std::string>{"A", "B"}));
}

TEST(ObjectBasics, GarbageMarksAndLowLevelValidity)
{
	UTestShape* Shape = NewObject<UTestShape>(MakeTestPackage("Validity"));
	EXPECT_TRUE(IsValid(Shape));
	EXPECT_TRUE(Shape->IsValidLowLevelFast());
	Shape->MarkAsGarbage();
	EXPECT_FALSE(IsValid(Shape));
	EXPECT_TRUE(Shape->HasAnyFlags(static_cast<EObjectFlags>(0x40000000)));
	EXPECT_TRUE(Shape->IsValidLowLevelFast()) << "garbage is still a live object until collected";

	// The pointer is tested by address, so asking about a destroyed object is safe.
	CollectGarbage();
	EXPECT_FALSE(IsValidLowLevelFast(Shape));
	EXPECT_FALSE(IsValid(nullptr));
}

TEST(ObjectBasics, RootedObjectsCannotBeMarkedAsGarbage)
{
	UTestShape* Shape = NewObject<UTestShape>(MakeTestPackage("Rooted"));
	Shape->AddToRoot();
	// Marking has no effect while the object is rooted, so it must still count as valid.
	Shape->MarkAsGarbage();
	EXPECT_TRUE(IsValid(Shape));
	Shape->RemoveFromRoot();
}
