/*
 * Holds plain records whose nesting follows the reply: a picture wraps a data object, and that
 * holds the url. Both steps are optional, so a reader has to test picture and then data before it
 * reaches the url.
 */
#pragma once
// The social network's replies: the profile of the player and the list of friends.

#include "foundation/record_types.h"
#include "platform/core/record.h"

#include <optional>

namespace model {

struct Data {
    bool is_silhouette = false;
    Text url;
    MQ_RECORD(Data, is_silhouette, url)
};

struct Picture {
    std::optional<model::Data> data;
    MQ_RECORD(Picture, data)
};

// Inside this struct Data and Picture mean the nested types, which hide those of the namespace.
// The fields match, but the types are distinct, so a friend's picture cannot be assigned to a
// profile's.
struct FacebookModel {
    struct Data {
        bool is_silhouette = false;
        Text url;
        MQ_RECORD(Data, is_silhouette, url)
    };
    struct Picture {
        std::optional<FacebookModel::Data> data;
        MQ_RECORD(Picture, data)
    };
    Text name;
    Text id;
    std::optional<FacebookModel::Picture> picture;
    MQ_RECORD(FacebookModel, name, id, picture)
};

struct Datum {
    Text id;
    Text name;
    std::optional<model::Picture> picture;
    MQ_RECORD(Datum, id, name, picture)
};

struct Cursors {
    Text before;
    Text after;
    MQ_RECORD(Cursors, before, after)
};

struct Paging {
    std::optional<model::Cursors> cursors;
    MQ_RECORD(Paging, cursors)
};

struct Summary {
    int total_count = 0;
    MQ_RECORD(Summary, total_count)
};

/// The friends in the order of the reply.
struct FacebookFriends {
    List<Datum> data;
    std::optional<model::Paging> paging;
    std::optional<model::Summary> summary;
    MQ_RECORD(FacebookFriends, data, paging, summary)
};

} // namespace model
