import { formatResourceDate, resourceDisplayDate } from './resourceDate';

describe('resource dates', () => {
  it.each([
    ['20250105', 'Jan 5, 2025'],
    ['2025-01-05', 'Jan 5, 2025'],
    ['20251399', null],
    ['not a date', null],
    ['', null],
    [undefined, null],
  ])('shows the calendar date %s as %s', (value, shown) => {
    expect(formatResourceDate(value)).toBe(shown);
  });

  it('reads a number as Unix seconds or milliseconds, whichever gives a sane year', () => {
    const instant = new Date(2025, 0, 5, 12).getTime();
    expect(formatResourceDate(instant)).toBe('Jan 5, 2025');
    expect(formatResourceDate(instant / 1000)).toBe('Jan 5, 2025');
  });

  it("prefers the metadata's own date to the preview's", () => {
    const resource = { id: 'r', link: 'l', metadata: { date: '2024-03-09', upload_date: '20200101' } };
    expect(resourceDisplayDate(resource, { title: '', image: '', date: '20200101' })).toBe('Mar 9, 2024');
    expect(resourceDisplayDate({ id: 'r', link: 'l' }, { title: '', image: '', date: '20200101' })).toBe('Jan 1, 2020');
  });
});
