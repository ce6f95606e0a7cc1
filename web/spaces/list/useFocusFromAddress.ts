import { useEffect } from 'react';
import { useLocation, useNavigate } from 'react-router';
import { setActiveFocusId, useAppDispatch } from '../../foundation/store';

/**
 * Takes "?focus=<goal id>" (how the Focus page links here) into the store's
 * focus and replaces the address with one without the query, so a reload or
 * a shared address does not pin the focus again.
 */
export function useFocusFromAddress(): void {
  const { pathname, search } = useLocation();
  const navigate = useNavigate();
  const dispatch = useAppDispatch();

  useEffect(() => {
    const focus = new URLSearchParams(search).get('focus');
    if (focus === null) return;
    dispatch(setActiveFocusId(focus));
    navigate(pathname, { replace: true });
  }, [dispatch, navigate, pathname, search]);
}
