// A list of callbacks of one kind. Subscriptions are keyed: a later subscription under an existing
// key replaces the earlier one, and the newest subscriber is called first. A walk calls a snapshot
// of the list, so callbacks may subscribe or unsubscribe while it runs, and a callback's captured
// state lives as long as a walk that may still call it.
#pragma once

#include "CrdtLib/wefta/Origin.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <vector>

namespace wefta
{
	// Releasing the subscription removes its callback.
	class Subscription
	{
	public:
		Subscription() = default;
		explicit Subscription(std::function<void()> release) : release(std::move(release)) {}
		Subscription(Subscription&& other) noexcept : release(std::move(other.release)) { other.release = nullptr; }
		Subscription& operator=(Subscription&& other) noexcept
		{
			if (this != &other)
			{
				reset();
				release = std::move(other.release);
				other.release = nullptr;
			}
			return *this;
		}
		Subscription(const Subscription&) = delete;
		Subscription& operator=(const Subscription&) = delete;
		~Subscription() { reset(); }

		bool is_active() const { return static_cast<bool>(release); }
		void reset()
		{
			if (release)
			{
				std::function<void()> run = std::move(release);
				release = nullptr;
				run();
			}
		}

	private:
		std::function<void()> release;
	};

	namespace observer
	{
		// A random 64-bit key for subscriptions that do not name their own.
		inline Origin random_key()
		{
			thread_local std::mt19937_64 generator{std::random_device{}()};
			return Origin::from_u64(generator() % UINT64_MAX);
		}
	}

	template <class... Args>
	class Observer : public std::enable_shared_from_this<Observer<Args...>>
	{
	public:
		using Callback = std::function<void(Args...)>;

		void subscribe_with_key(Origin key, Callback callback)
		{
			auto node = std::make_shared<Node>(Node{std::move(key), std::make_shared<Callback>(std::move(callback))});
			std::lock_guard<std::mutex> lock(mutex);
			auto next = std::make_shared<std::vector<std::shared_ptr<Node>>>();
			next->reserve(nodes ? nodes->size() + 1 : 1);
			next->push_back(node);
			if (nodes)
			{
				for (const std::shared_ptr<Node>& existing : *nodes)
				{
					if (!(existing->key == node->key))
					{
						next->push_back(existing);
					}
				}
			}
			nodes = std::move(next);
		}

		Subscription subscribe(Callback callback)
		{
			Origin key = observer::random_key();
			subscribe_with_key(key, std::move(callback));
			std::weak_ptr<Observer> weak = this->shared_from_this();
			return Subscription([weak, key] {
				if (std::shared_ptr<Observer> alive = weak.lock())
				{
					alive->unsubscribe(key);
				}
			});
		}

		void unsubscribe(const Origin& key)
		{
			std::lock_guard<std::mutex> lock(mutex);
			if (!nodes)
			{
				return;
			}
			auto next = std::make_shared<std::vector<std::shared_ptr<Node>>>();
			for (const std::shared_ptr<Node>& existing : *nodes)
			{
				if (!(existing->key == key))
				{
					next->push_back(existing);
				}
			}
			nodes = std::move(next);
		}

		bool has_subscribers() const
		{
			std::lock_guard<std::mutex> lock(mutex);
			return nodes && !nodes->empty();
		}

		// Calls every callback, newest first. A callback that throws is reported and skipped: it
		// must not unwind through the commit that calls it.
		void trigger(Args... args) const
		{
			std::shared_ptr<const std::vector<std::shared_ptr<Node>>> snapshot;
			{
				std::lock_guard<std::mutex> lock(mutex);
				snapshot = nodes;
			}
			if (!snapshot)
			{
				return;
			}
			for (const std::shared_ptr<Node>& node : *snapshot)
			{
				try
				{
					(*node->callback)(args...);
				}
				catch (const std::exception& error)
				{
					std::fprintf(stderr, "wefta: an observer failed: %s\n", error.what());
				}
				catch (...)
				{
					std::fprintf(stderr, "wefta: an observer failed\n");
				}
			}
		}

	private:
		struct Node
		{
			Origin key;
			std::shared_ptr<Callback> callback;
		};

		mutable std::mutex mutex;
		std::shared_ptr<const std::vector<std::shared_ptr<Node>>> nodes;
	};

	// The owner's slot for a list that is created on first subscription.
	template <class... Args>
	using ObserverSlot = std::shared_ptr<Observer<Args...>>;

	template <class... Args>
	Observer<Args...>& get_or_create(ObserverSlot<Args...>& slot)
	{
		if (!slot)
		{
			slot = std::make_shared<Observer<Args...>>();
		}
		return *slot;
	}
}
