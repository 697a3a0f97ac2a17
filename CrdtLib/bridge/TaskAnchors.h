#pragma once

#include <boost/asio/execution_context.hpp>

#include <memory>
#include <mutex>
#include <unordered_map>

namespace kor_crdt
{
// Keeps the long-running tasks of a runtime alive (pumps, transports) while they wait on a
// channel. A waiting channel holds only a weak reference to its task, so a task and its own
// channel never keep each other alive; the anchor is the one strong reference. Shutting the
// runtime down drops every anchor, which ends the tasks and their connections.
class TaskAnchors final : public boost::asio::execution_context::service
{
public:
	using key_type = TaskAnchors;
	inline static boost::asio::execution_context::id id;

	explicit TaskAnchors(boost::asio::execution_context& Owner) : boost::asio::execution_context::service(Owner) {}

	void hold(const std::shared_ptr<void>& Task)
	{
		const std::lock_guard Lock(Mutex);
		Tasks.insert_or_assign(Task.get(), Task);
	}

	// The caller must still hold a reference of its own: this may drop the last anchor.
	void release(const void* Task)
	{
		std::shared_ptr<void> Released;
		const std::lock_guard Lock(Mutex);
		const auto Found = Tasks.find(Task);
		if (Found != Tasks.end())
		{
			Released = std::move(Found->second);
			Tasks.erase(Found);
		}
	}

	std::size_t size() const
	{
		const std::lock_guard Lock(Mutex);
		return Tasks.size();
	}

	// Drops every anchor; the tasks end outside the lock, and may release themselves meanwhile.
	void clear()
	{
		std::unordered_map<const void*, std::shared_ptr<void>> Dropped;
		{
			const std::lock_guard Lock(Mutex);
			Dropped.swap(Tasks);
		}
		Dropped.clear();
	}

private:
	void shutdown() override { clear(); }

	mutable std::mutex Mutex;
	std::unordered_map<const void*, std::shared_ptr<void>> Tasks;
};
}
