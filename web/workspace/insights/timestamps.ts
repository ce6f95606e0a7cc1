// Times at the start of a reference or a question's timestamp, as the
// analysis writes them: "1:02:03", "(1:05)" or "[07:12]", with blanks before.
const LEADING_TIME = /^\s*[([]?(?:(\d+):(\d{2}):(\d{2})|(\d+):(\d{2}))/;

interface LeadingTime {
  hours?: string;
  minutes: string;
  seconds: string;
}

function leadingTime(text: string): LeadingTime | null {
  const match = LEADING_TIME.exec(text);
  if (!match) return null;
  if (match[1] !== undefined) return { hours: match[1], minutes: match[2], seconds: match[3] };
  return { minutes: match[4], seconds: match[5] };
}

/** Seconds of the time a text begins with; null without one, or when it is 0. */
export function parseTimestampSeconds(text: string | null | undefined): number | null {
  if (!text || text.trim() === '') return null;
  const time = leadingTime(text);
  if (!time) return null;
  const seconds = Number(time.hours ?? 0) * 3600 + Number(time.minutes) * 60 + Number(time.seconds);
  return seconds > 0 ? seconds : null;
}

/** The time a text begins with as a label, "(01:02:03)" or "(05:07)"; empty without one. */
export function formatTimestampLabel(text: string | null | undefined): string {
  const time = text ? leadingTime(text) : null;
  if (!time) return '';
  if (time.hours !== undefined) return `(${time.hours.padStart(2, '0')}:${time.minutes}:${time.seconds})`;
  return `(${time.minutes.padStart(2, '0')}:${time.seconds})`;
}
