package com.orrimund.host;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Objects;
import java.util.function.Supplier;

/** What the library has asked of the host, and the checks on it. */
final class Calls {
    static final byte[] BYTES = {'b', 'y', 't', 'e', 's'};

    /** One line a call: "name[argument, argument]". */
    static final List<String> log = new ArrayList<>();
    /** Answers that replace a method's fixed one. */
    static final Map<String, Supplier<Object>> answers = new HashMap<>();

    @SuppressWarnings("unchecked")
    static <T> T record(String name, T fixedAnswer, Object... arguments) {
        log.add(name + Arrays.deepToString(arguments));
        return answers.containsKey(name) ? (T) answers.get(name).get() : fixedAnswer;
    }

    static void expectCall(String start) {
        if (log.stream().noneMatch(line -> line.startsWith(start)))
            throw new AssertionError("No call " + start + " among " + log);
    }

    static void expectEqual(Object actual, Object expected) {
        if (!Objects.deepEquals(actual, expected))
            throw new AssertionError("Got, and expected: " + Arrays.deepToString(new Object[] {actual, expected}));
    }
}
