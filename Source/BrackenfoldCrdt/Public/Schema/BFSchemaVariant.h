// Variant fields: a field that may hold one of several schema types is one pointer per alternative, at
// most one set, all visited under the same key with their own type names. A variant array is one array
// per alternative; reading gives each array the stored elements of its own type, in stored order.
// Both occur only inside the gravity solver settings, which the native side reads and never writes.
#pragma once

#include <memory>
#include <tuple>
#include <vector>

template <typename... AlternativeTypes>
class TBFSchemaVariant
{
public:
	template <typename AlternativeType>
	std::shared_ptr<AlternativeType>& Get()
	{
		return std::get<std::shared_ptr<AlternativeType>>(Alternatives);
	}

	template <typename AlternativeType>
	const std::shared_ptr<AlternativeType>& Get() const
	{
		return std::get<std::shared_ptr<AlternativeType>>(Alternatives);
	}

	bool IsEmpty() const { return (!Get<AlternativeTypes>() && ...); }

private:
	std::tuple<std::shared_ptr<AlternativeTypes>...> Alternatives;
};

template <typename... AlternativeTypes>
class TBFSchemaVariantArray
{
public:
	template <typename AlternativeType>
	std::vector<std::shared_ptr<AlternativeType>>& Get()
	{
		return std::get<std::vector<std::shared_ptr<AlternativeType>>>(Parts);
	}

	template <typename AlternativeType>
	const std::vector<std::shared_ptr<AlternativeType>>& Get() const
	{
		return std::get<std::vector<std::shared_ptr<AlternativeType>>>(Parts);
	}

private:
	std::tuple<std::vector<std::shared_ptr<AlternativeTypes>>...> Parts;
};
