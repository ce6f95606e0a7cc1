import { screen, waitFor } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { http, HttpResponse, serviceUrl, setUpServiceMocks } from '../../test/serviceMocks';
import { renderWithProviders } from '../../test/renderWithProviders';
import { getUserSpaces } from '../api/spacesApi';
import { useAppDispatch, useAppSelector } from './hooks';
import { selectCurrentUser, selectSpaces } from './selectors';

vi.mock('../auth/sdk', () => ({ getSessionToken: () => 'token-1' }));

const { server, seen } = setUpServiceMocks();

function SpaceList() {
  const dispatch = useAppDispatch();
  const user = useAppSelector(selectCurrentUser);
  const spaces = useAppSelector(selectSpaces);
  return (
    <div>
      <p>{user?.name ?? 'nobody'}</p>
      <button type="button" onClick={() => void dispatch(getUserSpaces({ userId: user?.id ?? '' }))}>
        Load
      </button>
      <ul>
        {spaces.map((s) => (
          <li key={s.id}>{s.title}</li>
        ))}
      </ul>
    </div>
  );
}

describe('the typed hooks in a rendered screen', () => {
  it('read a preloaded store and fill it from the mocked service', async () => {
    server.use(
      http.get(serviceUrl('/spaces/user/:userId'), ({ params }) =>
        HttpResponse.json({ data: [{ id: 's1', title: `Spaces of ${String(params.userId)}` }] }),
      ),
    );
    const { user, store } = renderWithProviders(<SpaceList />, {
      preloadedState: { user: { currentUser: { id: 'u1', email: 'a@x.test', name: 'Ada' }, isLoading: false, error: null } },
    });
    expect(screen.getByText('Ada')).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Load' }));
    await waitFor(() => expect(screen.getByText('Spaces of u1')).toBeInTheDocument());
    expect(store.getState().spaces.spaces).toHaveLength(1);
    expect(seen[0].url).toBe(serviceUrl('/spaces/user/u1?page=1&limit=100&viewMode=all'));
    expect(seen[0].headers.get('authorization')).toBe('Bearer token-1');
  });
});
