-- Feedback posts as the program sends them, each from a machine of its own (the service runs
-- behind a "proxy" here: it trusts X-Forwarded-For), counting the answers that were "OK".
local threads = {}
local thread_number = 0

function setup(thread)
    thread_number = thread_number + 1
    thread:set("id", thread_number)
    table.insert(threads, thread)
end

function init(args)
    oks = 0
    others = 0
    sent = 0
end

function request()
    sent = sent + 1
    -- 10.T.H.L: a distinct private address for every post of every thread, none of them a proxy.
    local machine = string.format("10.%d.%d.%d", id, math.floor(sent / 256) % 256, sent % 256)
    local body = "cmd=feedback&appname=BRELLAX+-+Tabulon&version=3.3" ..
        "&feedback=I+like+it%21%0DPost+" .. sent .. "+of+thread+" .. id ..
        "%3A+%C3%A7ok+g%C3%BCzel%2C+%22quoted%22+%26+%27%3B+DROP+TABLE+feedback%3B+--" ..
        "&email=learner%40example.org"
    return wrk.format("POST", nil, {
        ["Content-Type"] = "application/x-www-form-urlencoded; charset=UTF-8",
        ["X-Forwarded-For"] = machine,
    }, body)
end

function response(status, headers, body)
    if body == "OK" then
        oks = oks + 1
    else
        others = others + 1
    end
end

function done(summary, latency, requests)
    local total_oks, total_others = 0, 0
    for _, thread in ipairs(threads) do
        total_oks = total_oks + thread:get("oks")
        total_others = total_others + thread:get("others")
    end
    io.write(string.format("answers OK %d\nanswers other %d\n", total_oks, total_others))
end
