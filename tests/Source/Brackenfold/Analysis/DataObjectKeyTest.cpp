/*
 * Checks that a data object key stores an object's id and hash rather than depending on the object
 * itself. Resolving looks the id up in a given project, with the project itself as a special case,
 * so a key stays readable after its object is unregistered but no longer resolves.
 */
#include "PipelineFixture.h"

#include "Source/Brackenfold/Utils/BFDataObjectKey.h"

namespace
{
	class DataObjectKey : public FPipelineFixture
	{
	};

	TEST_F(DataObjectKey, KeysOfNothingOfTheProjectOfAnObjectAndOfADeletedObject)
	{
		const FBFDataObjectKey None(static_cast<const UBFBaseDataObject*>(nullptr));
		EXPECT_EQ(None.GetGuid(), FGuid());
		EXPECT_EQ(None.GetHash(), GetTypeHash(FGuid()));
		EXPECT_FALSE(None.IsValid());
		EXPECT_EQ(None.Resolve(Project), nullptr);
		EXPECT_FALSE(None.IsValid(Project));

		const FBFDataObjectKey OfProject(Project);
		EXPECT_EQ(OfProject.Resolve(Project), Project) << "the project is not in its own registry";
		EXPECT_TRUE(OfProject.IsValid(Project));

		const FBFDataObjectKey OfKeyPlan(KeyPlans[1]);
		const FBFDataObjectKey Again(KeyPlans[1]);
		EXPECT_EQ(OfKeyPlan.GetGuid(), Again.GetGuid());
		EXPECT_EQ(OfKeyPlan.GetHash(), Again.GetHash());
		EXPECT_EQ(OfKeyPlan.GetHash(), GetTypeHash(KeyPlans[1]->GetObjectId()));
		EXPECT_EQ(OfKeyPlan.Resolve(Project), KeyPlans[1]);
		EXPECT_TRUE(OfKeyPlan.IsValid(Project));

		// The id is copied before the object is unregistered, so the later checks compare against
		// a value that does not come from the object.
		const FGuid Id = KeyPlans[1]->GetObjectId();
		Project->UnregisterCreatedObject(KeyPlans[1]);
		EXPECT_EQ(OfKeyPlan.GetGuid(), Id) << "a key outlives its object";
		EXPECT_EQ(OfKeyPlan.GetHash(), GetTypeHash(Id));
		EXPECT_EQ(OfKeyPlan.Resolve(Project), nullptr);
		EXPECT_FALSE(OfKeyPlan.IsValid(Project));
		EXPECT_EQ(OfKeyPlan.Resolve(nullptr), nullptr);
	}
}
