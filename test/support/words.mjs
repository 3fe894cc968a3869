// A compact way to write a list of short texts.

/** The items of a list that is written with spaces between them. Backslashes stand as they are. */
export function words(strings) {
  return strings.raw[0].trim().split(/\s+/);
}
